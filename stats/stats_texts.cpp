// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/stats_texts.h"

#include "settings/strings.h"
#include "settings/text_ids.h"

namespace tessalume {

// Looks texts up by number and returns them as std::string; default names are numbered
// consecutively from FirstDefaultName.
std::string StatsText(int id) {
    return Text(id).toStdString();
}

std::string DefaultPlayerName(int n) {
    return LoadStr(TextId::FirstDefaultName + n).toStdString();
}

} // namespace tessalume

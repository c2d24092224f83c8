// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/stats_texts.h"

#include "core/text_ids.h"
#include "settings/strings.h"

namespace tessalume {

std::string StatsText(int id) {
    return Text(id).toStdString();
}

std::string DefaultPlayerName(int n) {
    return LoadStr(TextId::FirstDefaultName + n).toStdString();
}

} // namespace tessalume

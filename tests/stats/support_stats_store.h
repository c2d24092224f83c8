// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "settings/store.h"

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessalume {

// A store of the game's own root in a fresh temporary folder.
class TempStore {
public:
    TempStore();
    TSysComp& Store() { return *store_; }
    // The section exists as a key of the store.
    bool HasSection(const std::string& section) const;
    // Names of the values the section holds, sorted.
    std::vector<std::string> ValueNames(const std::string& section) const;

private:
    QTemporaryDir dir_;
    std::unique_ptr<TSysComp> store_;
};

// Answers record prompts in turn and remembers the names they offered.
struct PromptScript {
    explicit PromptScript(std::vector<std::optional<std::string>> answers = {})
        : Answers(std::move(answers)) {}
    std::vector<std::optional<std::string>> Answers;
    std::vector<std::string> Offered;
    std::optional<std::string> operator()(const std::string& offered);
};

// The default settings in Low-Score (true) or High-Score count mode.
GameSettings Mode(bool lowScore);

} // namespace tessalume

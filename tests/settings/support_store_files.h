// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessalume {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Where a store in this folder lives, the way the game lays it out.
    std::filesystem::path StoreFile() const;

private:
    std::filesystem::path path_;
};

// A value row as it lies in the file: its type code and SQL's quote() of its data.
struct RawRow {
    int Type = 0;
    std::string Data;
    bool operator==(const RawRow&) const = default;
};

// Direct looks into a store file, past the game's own code, on a connection of their own.
std::optional<RawRow> RawValue(const std::filesystem::path& store, const std::string& key,
                               const std::string& name);
std::vector<std::string> RawKeys(const std::filesystem::path& store);
int RawValueCount(const std::filesystem::path& store);
// Runs SQL on the file, as a player editing the store by hand would; throws on failure.
void RawExec(const std::filesystem::path& store, const std::string& sql);
// The first row's first column of a query, as text.
std::string RawQuery(const std::filesystem::path& store, const std::string& sql);

std::string FileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);
// Every entry below a folder, with its size, so that any change shows.
std::vector<std::string> FolderListing(const std::filesystem::path& folder);

} // namespace tessalume

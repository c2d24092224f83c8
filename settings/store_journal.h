// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessalume {

// Writes the store could not take before the program ended, kept in small files beside it
// ("store.sqlite-kept-<id>"), so that the next start can put them in. Used by TSysComp only.
//
// A run holds its own journal locked for as long as it lives; a journal that nobody holds was
// left by a run that ended, and is the next start's to apply and remove.

// One kept write: a kind the store knows how to carry out, with its fields, and the root key it
// was made under. Its id goes into the store with it, so that a write already in is not put in
// twice when its journal outlived it.
struct JournalEntry {
    std::int64_t Id = 0;
    std::string Root;
    std::string Kind;
    std::vector<std::string> Fields;
    bool operator==(const JournalEntry&) const = default;
};

// The text of a journal: a first line that names it, then one line an entry.
std::string JournalText(const std::vector<JournalEntry>& entries);
// The entries of a journal's text; nothing when it is not one of ours or is damaged.
std::optional<std::vector<JournalEntry>> ParseJournal(const std::string& text);

// A field that is a whole number of type T and nothing else; nothing otherwise.
template <class T> std::optional<T> FieldNumber(std::string_view text) {
    T v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

// A number for an entry that no other entry of any run is likely to have.
std::int64_t NewJournalId();

// This run's journal. It is written only when there is something to keep.
class OwnJournal {
public:
    explicit OwnJournal(std::filesystem::path storeFile);
    ~OwnJournal();
    OwnJournal(const OwnJournal&) = delete;
    OwnJournal& operator=(const OwnJournal&) = delete;

    // Replaces the journal's entries at once (a reader sees the old ones or the new ones); with
    // none it is removed. False when it could not be written, the old entries then stay.
    bool Save(const std::vector<JournalEntry>& entries);

private:
    std::filesystem::path path_;
    int fd_ = -1; // holds the lock of the journal in place
};

// A journal of a run that ended, locked by this run until it is removed or dropped.
class LeftJournal {
public:
    // Every journal beside the store that nobody holds and that is ours.
    static std::vector<std::unique_ptr<LeftJournal>> Claim(const std::filesystem::path& storeFile);
    ~LeftJournal();
    LeftJournal(const LeftJournal&) = delete;
    LeftJournal& operator=(const LeftJournal&) = delete;

    const std::vector<JournalEntry>& Entries() const { return entries_; }
    // Once its entries are in the store; false when it could not be removed.
    bool Remove();

private:
    LeftJournal(std::filesystem::path path, int fd, std::vector<JournalEntry> entries);

    std::filesystem::path path_;
    int fd_;
    std::vector<JournalEntry> entries_;
};

} // namespace tessalume

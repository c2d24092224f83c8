// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/kept_game_store.h"

#include "settings/store.h"

#include <string>

namespace tessalume {

namespace {

// Keeps the game in progress as hex text in one store value. Saving encodes the game to bytes and
// those to lowercase digits; reading undoes both steps and tells a value that fails either of them
// from one that is absent. Saving and discarding both choose between a direct store call and
// WriteNowOrDrop.
constexpr char HexDigits[] = "0123456789abcdef";

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // High half first, as FromHex expects: the byte 0x2F becomes "2f".
        text.push_back(HexDigits[b >> 4]);
        text.push_back(HexDigits[b & 0x0F]);
    }
    return text;
}

// Gives -1 for all but 0-9 and a-f, capitals included, so FromHex refuses digits that ToHex never
// writes.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

} // namespace

void SaveKeptGame(TSysComp& store, const KeptGame& kept, bool surely) {
    std::string text = ToHex(EncodeKeptGame(kept));
    if (surely) {
        store.SaveRegStr(KeptGameSection, KeptGameName, text);
        return;
    }
    // The callback owns the text, so it does not depend on this function's local string.
    store.WriteNowOrDrop([text = std::move(text)](TSysComp& s) {
        s.SaveRegStr(KeptGameSection, KeptGameName, text);
    });
}

void DiscardKeptGame(TSysComp& store, bool surely) {
    if (surely) {
        store.RemoveKey(KeptGameSection);
        return;
    }
    store.WriteNowOrDrop([](TSysComp& s) { s.RemoveKey(KeptGameSection); });
}

StoredKeptGame ReadKeptGame(TSysComp& store) {
    StoredKeptGame stored;
    const std::string text = store.ReadRegStr(KeptGameSection, KeptGameName, std::string());
    if (text.empty()) {
        return stored;
    }
    // Damaged stands until both decodings succeed; on failure Game keeps its default value.
    stored.Found = StoredKeptGame::State::Damaged;
    if (const auto bytes = FromHex(text)) {
        if (std::optional<KeptGame> kept = DecodeKeptGame(*bytes)) {
            stored.Found = StoredKeptGame::State::Read;
            stored.Game = std::move(*kept);
        }
    }
    return stored;
}

} // namespace tessalume

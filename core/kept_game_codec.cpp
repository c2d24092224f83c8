// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kept_game.h"

#include <limits>

namespace tessalume {

namespace {

// Writes a KeptGame as a compact run of bytes and reads it back. EncodeKeptGame puts the fields
// through a Writer, and DecodeKeptGame takes them from a Reader in the same order. The bytes carry
// no field names, so both functions must change together. The auto-drop flag decides whether
// seconds and ramp follow. Decoding stops with no result at the first read that fails, and also
// when bytes are left over at the end.
constexpr std::uint8_t Magic[] = {'T', 'K', 'G'};
// DecodeKeptGame accepts this number only, so a changed layout needs a new one to keep older bytes
// from being misread.
constexpr std::uint8_t Version = 1;
// One bit each, 3 when both are set. DecodeKeptGame refuses any other bit.
constexpr std::uint8_t AutoDropFlag = 1;
constexpr std::uint8_t HintUsedFlag = 2;
// A configuration key is 12 or 13 characters; this leaves room and stops a damaged length.
constexpr std::uint64_t MaxKeyLength = 64;

class Writer {
public:
    void Byte(std::uint8_t b) { bytes_.push_back(b); }
    // Unsigned LEB128; every number written fits in 32 bits.
    void Unsigned(std::uint64_t v) {
        while (v >= 0x80) {
            // The low seven bits go first, with the top bit set while more follow; the cast drops
            // the rest. 300 becomes 0xAC 0x02.
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    // Zigzag: the sign moves to the lowest bit, so small negative numbers stay short. 0, -1, 1, -2
    // become 0, 1, 2, 3, and -22 becomes 43, a single byte.
    void Signed(std::int64_t v) {
        Unsigned((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    // Moves the bytes out, so this is the last call on a Writer.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Every read checks what is left; a value with one way of writing it only, so that a value
// read back writes the same bytes again.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Byte(std::uint8_t& b) {
        if (next_ >= bytes_.size()) {
            return false;
        }
        b = bytes_[next_++];
        return true;
    }
    // The limit is inclusive. v is overwritten even when the read fails, so callers must not use
    // it after false.
    bool Unsigned(std::uint64_t& v, std::uint64_t max) {
        v = 0;
        // Five bytes hold 32 bits.
        for (int shift = 0; shift < 35; shift += 7) {
            std::uint8_t b = 0;
            // A final zero byte adds nothing to the number: 0x85 0x00 would also read as 5.
            // Refusing it leaves 0x05 as the one way to write 5.
            if (!Byte(b) || (shift > 0 && b == 0)) {
                return false;
            }
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                // Five groups of seven bits can reach 35 bits; the limit stops what does not fit.
                return v <= max;
            }
        }
        return false;
    }
    // Reads what Signed wrote, with both bounds inclusive. The lowest bit is the sign: 43 gives
    // 21, and flipping all its bits gives -22. v changes only on success.
    bool Int(std::int32_t& v, std::int32_t min, std::int32_t max) {
        std::uint64_t u = 0;
        if (!Unsigned(u, std::numeric_limits<std::uint32_t>::max())) {
            return false;
        }
        const std::int64_t s =
            static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
        if (s < min || s > max) {
            return false;
        }
        v = static_cast<std::int32_t>(s);
        return true;
    }
    // bytesEach must not be 0. Left() is taken before the count itself is read: with 10 bytes left
    // and 4 for each entry, at most 2 pass. This only bounds the allocation; the reads of the
    // entries still find a missing byte.
    bool Count(std::size_t& n, std::size_t bytesEach) {
        std::uint64_t u = 0;
        // Each entry takes at least bytesEach bytes: a count beyond what is left is damage, and
        // nothing is allocated for it.
        if (!Unsigned(u, Left() / bytesEach)) {
            return false;
        }
        n = static_cast<std::size_t>(u);
        return true;
    }
    std::size_t Left() const { return bytes_.size() - next_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();

// Relies on Rock being the highest kind. A kind added after it would be refused here until this
// check is changed.
bool ReadKind(Reader& in, StoneKind& kind) {
    std::uint8_t b = 0;
    if (!in.Byte(b) || b > static_cast<std::uint8_t>(StoneKind::Rock)) {
        return false;
    }
    kind = static_cast<StoneKind>(b);
    return true;
}

// ScoreReset has to stay the highest move kind for the same reason. A click is its kind and place,
// a throw adds stone and colour, and a score reset is the kind byte alone. The colour index is not
// checked against the palette here; the replay does that in ColourOf.
bool ReadPlayed(Reader& in, PlayedMove& move) {
    std::uint8_t what = 0;
    if (!in.Byte(what) || what > static_cast<std::uint8_t>(PlayedMove::Kind::ScoreReset)) {
        return false;
    }
    move.What = static_cast<PlayedMove::Kind>(what);
    if (move.What == PlayedMove::Kind::ScoreReset) {
        return true;
    }
    std::uint8_t colour = 0;
    if (!in.Int(move.Place, 0, MaxInt)) {
        return false;
    }
    if (move.What == PlayedMove::Kind::Throw) {
        if (!ReadKind(in, move.Stone) || !in.Byte(colour)) {
            return false;
        }
        move.Colour = colour;
    }
    return true;
}

// Four fields of at least one byte each, which is the 4 DecodeKeptGame passes to Count. Left may
// be any 32-bit number here; FillRamp checks it against the ramp. A MovingRight other than 0 or 1
// is refused, as it would not be written back the same.
bool ReadRampStone(Reader& in, RampStone& stone) {
    std::uint8_t colour = 0;
    std::uint8_t movingRight = 0;
    if (!in.Int(stone.Left, MinInt, MaxInt) || !ReadKind(in, stone.Kind) || !in.Byte(colour) ||
        !in.Byte(movingRight) || movingRight > 1) {
        return false;
    }
    stone.Colour = colour;
    stone.MovingRight = movingRight == 1;
    return true;
}

} // namespace

// Nothing is checked while writing. Colours are cut to one byte, so they must already be the
// indices KeepGame puts in.
std::vector<std::uint8_t> EncodeKeptGame(const KeptGame& kept) {
    Writer out;
    for (const std::uint8_t b : Magic) {
        out.Byte(b);
    }
    out.Byte(Version);
    out.Unsigned(kept.Number);
    out.Unsigned(kept.ConfigKey.size());
    for (const char c : kept.ConfigKey) {
        out.Byte(static_cast<std::uint8_t>(c));
    }
    out.Signed(kept.Columns);
    out.Signed(kept.Rows);
    out.Byte(static_cast<std::uint8_t>((kept.AutoDrop ? AutoDropFlag : 0) |
                                       (kept.HintUsed ? HintUsedFlag : 0)));
    out.Signed(kept.Score);
    // No length is written for the cells. The reader takes Columns times Rows of them, so Cells
    // must hold exactly that many.
    for (const std::uint8_t cell : kept.Cells) {
        out.Byte(cell);
    }
    out.Unsigned(kept.Played.size());
    for (const PlayedMove& move : kept.Played) {
        out.Byte(static_cast<std::uint8_t>(move.What));
        if (move.What == PlayedMove::Kind::ScoreReset) {
            continue;
        }
        out.Signed(move.Place);
        if (move.What == PlayedMove::Kind::Throw) {
            out.Byte(static_cast<std::uint8_t>(move.Stone));
            out.Byte(static_cast<std::uint8_t>(move.Colour));
        }
    }
    out.Unsigned(kept.Redo.size());
    for (const std::int32_t cell : kept.Redo) {
        out.Signed(cell);
    }
    if (kept.AutoDrop) {
        out.Signed(kept.SecondsLeft);
        out.Unsigned(kept.Ramp.size());
        for (const RampStone& stone : kept.Ramp) {
            out.Signed(stone.Left);
            out.Byte(static_cast<std::uint8_t>(stone.Kind));
            out.Byte(static_cast<std::uint8_t>(stone.Colour));
            out.Byte(stone.MovingRight ? 1 : 0);
        }
    }
    return out.Take();
}

std::optional<KeptGame> DecodeKeptGame(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    KeptGame kept;
    // Checked before everything else, so foreign bytes are turned away before a number in them is
    // used.
    for (const std::uint8_t expected : Magic) {
        std::uint8_t b = 0;
        if (!in.Byte(b) || b != expected) {
            return std::nullopt;
        }
    }
    std::uint8_t version = 0;
    std::uint64_t number = 0;
    std::uint64_t keyLength = 0;
    if (!in.Byte(version) || version != Version || !in.Unsigned(number, LastBoardNumber) ||
        !IsBoardNumber(static_cast<std::int64_t>(number)) ||
        !in.Unsigned(keyLength, MaxKeyLength)) {
        return std::nullopt;
    }
    kept.Number = static_cast<BoardNumber>(number);
    for (std::uint64_t i = 0; i < keyLength; ++i) {
        std::uint8_t c = 0;
        if (!in.Byte(c)) {
            return std::nullopt;
        }
        kept.ConfigKey.push_back(static_cast<char>(c));
    }
    std::uint8_t flags = 0;
    if (!in.Int(kept.Columns, 1, MaxInt) || !in.Int(kept.Rows, 1, MaxInt) || !in.Byte(flags) ||
        (flags & ~(AutoDropFlag | HintUsedFlag)) != 0 || !in.Int(kept.Score, 0, MaxInt)) {
        return std::nullopt;
    }
    kept.AutoDrop = (flags & AutoDropFlag) != 0;
    kept.HintUsed = (flags & HintUsedFlag) != 0;
    // Both factors are at least 1 and fit in 31 bits, so the product cannot overflow 64 bits. It
    // is compared with what is left before the resize, so a damaged size allocates nothing.
    const std::uint64_t cells = static_cast<std::uint64_t>(kept.Columns) * kept.Rows;
    if (cells > in.Left()) {
        return std::nullopt;
    }
    kept.Cells.resize(static_cast<std::size_t>(cells));
    for (std::uint8_t& cell : kept.Cells) {
        // The result needs no check: the comparison above has shown that enough bytes are left.
        in.Byte(cell);
    }
    std::size_t count = 0;
    // One byte for each entry is the least a move can take, the length of a score reset.
    if (!in.Count(count, 1)) {
        return std::nullopt;
    }
    kept.Played.resize(count);
    for (PlayedMove& move : kept.Played) {
        if (!ReadPlayed(in, move)) {
            return std::nullopt;
        }
    }
    if (!in.Count(count, 1)) {
        return std::nullopt;
    }
    kept.Redo.resize(count);
    for (std::int32_t& cell : kept.Redo) {
        if (!in.Int(cell, 0, MaxInt)) {
            return std::nullopt;
        }
    }
    if (kept.AutoDrop) {
        // At least one second, the same limit KeepGame sets for an auto-drop game.
        if (!in.Int(kept.SecondsLeft, 1, MaxInt) || !in.Count(count, 4)) {
            return std::nullopt;
        }
        kept.Ramp.resize(count);
        for (RampStone& stone : kept.Ramp) {
            if (!ReadRampStone(in, stone)) {
                return std::nullopt;
            }
        }
    }
    // Leftover bytes mean that the value is not exactly one kept game, even though every field was
    // readable.
    if (in.Left() != 0) {
        return std::nullopt;
    }
    return kept;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tessalume {

class TSysComp;

// The string blocks there are, by the offset of their first text.
inline constexpr int GermanOffset = 0;
inline constexpr int EnglishOffset = 1000;
inline constexpr int FrenchOffset = 2000;

// GermanOffset, EnglishOffset or FrenchOffset: text N of the current language is the
// string-table entry LanguageOffset + N.
extern int LanguageOffset;

// The root value that keeps the chosen or detected language code.
inline constexpr const char* LanguageValueName = "Sprache";
// The code stored when the system's language has no block of its own.
inline constexpr int UndetectedLanguageCode = 3000;

// The Windows language identifier of a locale name such as "de_CH" or "fr_FR.UTF-8".
int LanguageCodeForLocale(const std::string& localeName);
// The language code (one of the offsets above or UndetectedLanguageCode) for a Windows language
// identifier.
int StoredLanguageCode(int languageIdentifier);
// The block offset a stored or detected language code selects: the code itself when it is one of
// the three offsets, the English block for every other value (UndetectedLanguageCode included).
int LanguageOffsetForCode(int code);
// The stored "Sprache" of the root key; when absent, the code detected from the system locale,
// which is then written. A store that cannot be read now gives the detected code, and keeps
// what it holds.
int WindowsLanguageCode(TSysComp& store);

} // namespace tessalume

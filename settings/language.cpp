// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language.h"

#include "settings/letter_case.h"
#include "settings/store.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace tessalume {

// Works out which block of texts the program shows. WindowsLanguageCode prefers the stored value;
// without one it takes a locale name from the environment, turns it into a Windows language
// identifier and maps that to a language code. LanguageOffsetForCode reduces such a code to a
// block offset. Nothing here assigns LanguageOffset after its start value, so the German block
// applies until a caller sets it.
int LanguageOffset = 0;

namespace {

// Windows builds a language identifier from a primary language (low 10 bits) and a
// sub-language (high 6 bits); sub-language 1 is the language's main country.
constexpr int SubLangShift = 10;
constexpr int SubLangDefault = 1;
constexpr int LangNeutral = 0x0000;
constexpr int EnglishUnitedStates = 0x0409;

// iso is in lower case, since LanguageCodeForLocale lowers the language before comparing; country
// in RegionalLanguage is in capitals for the same reason.
struct PrimaryLanguage {
    std::string_view iso;
    int primary;
};

constexpr PrimaryLanguage PrimaryLanguages[] = {
    {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06},
    {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C},
    {"he", 0x0D}, {"hu", 0x0E}, {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12},
    {"nl", 0x13}, {"nb", 0x14}, {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16}, {"rm", 0x17},
    {"ro", 0x18}, {"ru", 0x19}, {"hr", 0x1A}, {"sk", 0x1B}, {"sq", 0x1C}, {"sv", 0x1D},
    {"th", 0x1E}, {"tr", 0x1F}, {"ur", 0x20}, {"id", 0x21}, {"uk", 0x22}, {"be", 0x23},
    {"sl", 0x24}, {"et", 0x25}, {"lv", 0x26}, {"lt", 0x27}, {"fa", 0x29}, {"vi", 0x2A},
    {"hy", 0x2B}, {"eu", 0x2D}, {"mk", 0x2F}, {"af", 0x36}, {"ka", 0x37}, {"fo", 0x38},
    {"hi", 0x39}, {"mt", 0x3A}, {"ga", 0x3C}, {"ms", 0x3E}, {"kk", 0x3F}, {"sw", 0x41},
    {"cy", 0x52}, {"gl", 0x56}, {"lb", 0x6E},
};

// Countries whose identifier is not the language's main one.
struct RegionalLanguage {
    std::string_view iso;
    std::string_view country;
    int identifier;
};

// Searched before PrimaryLanguages, so an entry here overrides the computed identifier: es_ES
// gives 0x0C0A, while plain "es" gives 0x040A. "nn" stands only here, so without the country NO it
// ends as LangNeutral.
constexpr RegionalLanguage RegionalLanguages[] = {
    {"de", "CH", 0x0807}, {"de", "AT", 0x0C07}, {"de", "LU", 0x1007}, {"de", "LI", 0x1407},
    {"fr", "BE", 0x080C}, {"fr", "CA", 0x0C0C}, {"fr", "CH", 0x100C}, {"fr", "LU", 0x140C},
    {"fr", "MC", 0x180C}, {"it", "CH", 0x0810}, {"en", "GB", 0x0809}, {"en", "AU", 0x0C09},
    {"en", "CA", 0x1009}, {"en", "NZ", 0x1409}, {"en", "IE", 0x1809}, {"en", "ZA", 0x1C09},
    {"en", "JM", 0x2009}, {"en", "BZ", 0x2809}, {"en", "TT", 0x2C09}, {"en", "ZW", 0x3009},
    {"en", "PH", 0x3409}, {"en", "IN", 0x4009}, {"en", "MY", 0x4409}, {"en", "SG", 0x4809},
    {"es", "ES", 0x0C0A}, {"es", "MX", 0x080A}, {"es", "GT", 0x100A}, {"es", "CR", 0x140A},
    {"es", "PA", 0x180A}, {"es", "DO", 0x1C0A}, {"es", "VE", 0x200A}, {"es", "CO", 0x240A},
    {"es", "PE", 0x280A}, {"es", "AR", 0x2C0A}, {"es", "EC", 0x300A}, {"es", "CL", 0x340A},
    {"es", "UY", 0x380A}, {"es", "PY", 0x3C0A}, {"es", "BO", 0x400A}, {"es", "SV", 0x440A},
    {"es", "HN", 0x480A}, {"es", "NI", 0x4C0A}, {"es", "PR", 0x500A}, {"es", "US", 0x540A},
    {"nl", "BE", 0x0813}, {"pt", "PT", 0x0816}, {"sv", "FI", 0x081D}, {"zh", "TW", 0x0404},
    {"zh", "CN", 0x0804}, {"zh", "HK", 0x0C04}, {"zh", "SG", 0x1004}, {"zh", "MO", 0x1404},
    {"nn", "NO", 0x0814}, {"ar", "IQ", 0x0801}, {"ar", "EG", 0x0C01}, {"ms", "BN", 0x083E},
};

// The system's language the way the C library picks the language of its messages.
std::string SystemLocaleName() {
    // The first variable with a non-empty value wins; an empty one counts as unset, and the search
    // goes on.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

int LanguageCodeForLocale(const std::string& localeName) {
    // "de_CH.UTF-8@euro": language, then country up to the code set or modifier.
    const std::string_view name(localeName);
    // Without a dot or @ the search yields npos, and substr then keeps the whole name.
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    // Both separators and either case are accepted: "de-ch" is split at 2 into "de" and "CH".
    const std::size_t separator = base.find_first_of("_-");
    const std::string language = LowerCase(base.substr(0, separator));
    const std::string country =
        separator == std::string_view::npos ? std::string() : UpperCase(base.substr(separator + 1));

    // The code set is already cut off and the case lowered, so "C.UTF-8" arrives here as "c". An
    // empty name, from an environment with none of the variables set, is treated alike.
    if (language.empty() || language == "c" || language == "posix") {
        return EnglishUnitedStates;
    }
    for (const RegionalLanguage& regional : RegionalLanguages) {
        if (regional.iso == language && regional.country == country) {
            return regional.identifier;
        }
    }
    for (const PrimaryLanguage& entry : PrimaryLanguages) {
        if (entry.iso == language) {
            // The shift binds before the or: "fr" gives 1 << 10 | 0x0C = 0x040C. A country without
            // a regional entry lands here too, so de_BE becomes 0x0407.
            return SubLangDefault << SubLangShift | entry.primary;
        }
    }
    return LangNeutral;
}

int StoredLanguageCode(int languageIdentifier) {
    // Matches whole identifiers, not primary languages: 0x1007 for de_LU is not listed and gives
    // UndetectedLanguageCode, although its primary language is that of 0x0407.
    switch (languageIdentifier) {
    case 0x0407:
    case 0x0807:
    case 0x0C07:
        return GermanOffset;
    case 0x040C:
    case 0x080C:
    case 0x0C0C:
    case 0x100C:
        return FrenchOffset;
    case 0x0410:
    case 0x0810:
        return EnglishOffset;
    default:
        return UndetectedLanguageCode;
    }
}

int LanguageOffsetForCode(int code) {
    // Tests the three values one by one, since a number between them, such as 500, starts no
    // block.
    const bool isBlock = code == GermanOffset || code == EnglishOffset || code == FrenchOffset;
    return isBlock ? code : EnglishOffset;
}

int WindowsLanguageCode(TSysComp& store) {
    // Zero could not mark a missing value, because it is GermanOffset.
    constexpr std::int32_t absent = -1;
    std::int32_t stored = absent;
    const bool known =
        store.ReadTogether([&] { stored = store.ReadRegInt("", LanguageValueName, absent); });
    // Returned as stored, even when it is no block offset; callers that need an offset pass it
    // through LanguageOffsetForCode.
    if (stored != absent) {
        return stored;
    }
    const int detected = StoredLanguageCode(LanguageCodeForLocale(SystemLocaleName()));
    // Only a value that is really absent is filled in. A store that cannot be written simply
    // detects again next time.
    if (known) {
        store.SaveRegInt("", LanguageValueName, detected);
    }
    return detected;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/toolkit_language.h"

#include "settings/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tessalume {

namespace {

// The toolkit speaks English by itself: only the other blocks need a translation.
const char* ToolkitLanguage(int offset) {
    return offset == GermanOffset ? "de" : offset == FrenchOffset ? "fr" : nullptr;
}

struct Installed {
    std::unique_ptr<QTranslator> Translator;
    // The block whose translation is in place; none before the first call.
    int Offset = -1;
};

Installed& Current() {
    static Installed current;
    return current;
}

} // namespace

void FollowLanguageInToolkit(int offset) {
    QCoreApplication* application = QCoreApplication::instance();
    Installed& current = Current();
    if (application == nullptr || offset == current.Offset) {
        return;
    }
    if (current.Translator) {
        QCoreApplication::removeTranslator(current.Translator.get());
        current.Translator.reset();
    }
    current.Offset = offset;
    const char* language = ToolkitLanguage(offset);
    if (language == nullptr) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_") + QLatin1String(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get())) {
        current.Translator = std::move(translator);
    }
}

} // namespace tessalume

#include "ui/gear/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <optional>

namespace velra::ui::gear {

namespace {

// In English the window's texts come from the program's catalogue and Qt
// speaks English by itself. In Japanese the window's texts are the sources,
// and the texts that Qt writes into it (the standard buttons of its
// questions, the file and print dialogs, the fields' edit menus) come from
// Qt's own catalogue. Without that catalogue installed they stay English.
std::unique_ptr<QTranslator> CatalogueFor(bool english) {
    auto catalogue = std::make_unique<QTranslator>();
    const bool loaded =
        english ? catalogue->load(QStringLiteral(":/velra/i18n/velra_en.qm"))
                : catalogue->load(QStringLiteral("qtbase_ja"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded ? std::move(catalogue) : nullptr;
}

}  // namespace

void UseTranslationOfLocale() {
    static QTranslator* installed = nullptr;
    static std::optional<bool> installedEnglish;
    const bool english = QLocale().language() == QLocale::English;
    if (installedEnglish == english) return;
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    installedEnglish = english;
    installed = CatalogueFor(english).release();
    if (installed == nullptr) return;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

}  // namespace velra::ui::gear

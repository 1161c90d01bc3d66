#include "ui/gear/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <string_view>

namespace velra::ui::gear {

namespace {

// The parts of Qt that write texts into the gear window: the standard
// buttons of its questions, its file and print dialogs with their models and
// paper sizes, and its fields' edit menus.
constexpr std::array<std::string_view, 15> kWindowsQtParts{
    "QPlatformTheme",
    "QDialogButtonBox",
    "QMessageBox",
    "QFileDialog",
    "QFileSystemModel",
    "QPrintDialog",
    "QPrintPropertiesDialog",
    "QPrintPropertiesWidget",
    "QPrintSettingsOutput",
    "QPrintWidget",
    "QPageSetupWidget",
    "QCupsJobWidget",
    "QPageSize",
    "QLineEdit",
    "QUnicodeControlCharacterMenu",
};

// Qt's Japanese catalogue, answering for the window's parts of Qt only. The
// rest of what Qt says (the actions it names to screen readers, the names of
// keys) stays as it was, so that the main window reads the same whether or
// not a gear window was ever opened.
//
// The catalogue is read when Qt first asks for one of those texts, which is
// when the window opens its first question or dialog. Installed empty, the
// translator sends no language change through the application, which would
// have every widget of the main window handle it and repaint while the gear
// window opens, for texts that none of them shows.
class QtCatalogueForTheWindow : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (context == nullptr || std::find(kWindowsQtParts.begin(), kWindowsQtParts.end(),
                                            context) == kWindowsQtParts.end())
            return {};
        // Without Qt's catalogues installed the texts stay English.
        std::call_once(readOnce_, [this] {
            catalogueRead_ = catalogue_.load(QStringLiteral("qtbase_ja"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        if (!catalogueRead_) return {};
        return catalogue_.translate(context, sourceText, disambiguation, n);
    }

  private:
    mutable std::once_flag readOnce_;
    mutable bool catalogueRead_ = false;
    mutable QTranslator catalogue_;
};

// In English the window's texts come from the program's catalogue and Qt
// speaks English by itself. In Japanese the window's texts are the sources,
// and Qt's own catalogue gives its parts of the window the same language.
std::unique_ptr<QTranslator> CatalogueFor(bool english) {
    if (!english) return std::make_unique<QtCatalogueForTheWindow>();
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QStringLiteral(":/velra/i18n/velra_en.qm"))) return nullptr;
    return catalogue;
}

}  // namespace

void UseTranslationOfLocale() { UseTranslation(QLocale().language() == QLocale::English); }

void UseTranslation(bool english) {
    // Owned by the application object: a pointer that knows when it is gone.
    static QPointer<QTranslator> installed;
    static bool installedEnglish = false;
    if (installed && installedEnglish == english) return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    std::unique_ptr<QTranslator> catalogue = CatalogueFor(english);
    if (!catalogue) return;
    installedEnglish = english;
    installed = catalogue.release();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

}  // namespace velra::ui::gear

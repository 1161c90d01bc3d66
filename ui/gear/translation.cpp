#include "ui/gear/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <array>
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

velra::gear::Language& CurrentLanguage() {
    static velra::gear::Language language = velra::gear::Language::Japanese;
    return language;
}

}  // namespace

void UseLanguageOfLocale() {
    UseLanguage(QLocale().language() == QLocale::English ? velra::gear::Language::English
                                                         : velra::gear::Language::Japanese);
}

velra::gear::Language WindowLanguage() { return CurrentLanguage(); }

void UseLanguage(velra::gear::Language language) {
    CurrentLanguage() = language;
    // Owned by the application object: a pointer that knows when it is gone.
    static QPointer<QTranslator> installed;
    const bool japanese = language == velra::gear::Language::Japanese;
    if (static_cast<bool>(installed) == japanese) return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!japanese) return;
    // In English Qt speaks English by itself.
    installed = new QtCatalogueForTheWindow(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}

}  // namespace velra::ui::gear

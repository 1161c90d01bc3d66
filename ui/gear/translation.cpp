#include "ui/gear/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace velra::ui::gear {

void UseTranslationOfLocale() {
    static QTranslator* english = nullptr;
    const bool wanted = QLocale().language() == QLocale::English;
    if (wanted == (english != nullptr)) return;
    if (!wanted) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/velra/i18n/velra_en.qm"))) return;
    english = translator.release();
    english->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(english);
}

}  // namespace velra::ui::gear

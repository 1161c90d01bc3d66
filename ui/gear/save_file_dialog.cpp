#include "ui/gear/save_file_dialog.h"

#include <QFileDialog>

namespace velra::ui::gear {

QString ChooseNameToSave(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter, const QString& suffix) {
    // QFileDialog::getSaveFileName() has no default suffix: a suffix added to
    // its answer comes after its question about replacing the name typed.
    QFileDialog dialog(parent, caption, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace velra::ui::gear

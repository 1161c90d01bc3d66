#pragma once
// The name to save or export to, chosen in a file dialog that adds the
// file's suffix to a name typed without one. The dialog asks before
// replacing a file, and so asks about the name that will really be written:
// "victim" typed for a set-up is victim.velragear, and that is the file the
// question names.
#include <QString>

class QWidget;

namespace velra::ui::gear {

// The chosen path, or empty when the rider cancels. `suffix` is without the
// dot, e.g. "csv".
QString ChooseNameToSave(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter, const QString& suffix);

}  // namespace velra::ui::gear

#pragma once
// What assistive technology sees of a ratio cell: a button, announced by the
// name the window gives it, whose press action does what a click does.
#include <QAccessibleWidget>

namespace velra::ui {

class TRatioCell;

class RatioCellAccessible : public QAccessibleWidget {
  public:
    explicit RatioCellAccessible(TRatioCell* cell);

    // Serves every ratio cell; installed once with QAccessible::installFactory.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

}  // namespace velra::ui

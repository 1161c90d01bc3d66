#pragma once
// The About box VersionInfo: the program icon, its name and version, one OK
// button. Built the first time it is asked for, then shown again and again,
// never rebuilt.
#include <QDialog>

namespace velra::app {

class TVersionInfo : public QDialog {
    Q_OBJECT
  public:
    explicit TVersionInfo(QWidget* parent = nullptr);

    void Button1Click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace velra::app

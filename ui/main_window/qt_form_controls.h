#pragma once
// The named controls of the handlers, served by the main window's widgets.
#include "core/main_window/controls.h"

#include <QWidget>

#include <array>

namespace velra::ui {

class QtFormControls : public FormControls {
  public:
    // Finds every named control among `window`'s children.
    explicit QtFormControls(QWidget& window);

    std::int32_t value(Control spin) override;
    void setValue(Control spin, std::int32_t v) override;
    std::string text(Control c) override;
    void setText(Control c, const std::string& t) override;
    std::string hint(Control c) override;
    void setHint(Control c, const std::string& hint) override;
    void setVisible(Control c, bool visible) override;
    bool checked(Control radio) override;
    int itemIndex(Control list) override;
    void setItemIndex(Control list, int index) override;
    void clearItems(Control list) override;
    void addItem(Control list, const std::string& t) override;
    void setFocus(Control c) override;
    int showWarning(const std::string& message) override;

    QWidget* widget(Control c) const { return widgets_[static_cast<std::size_t>(c)]; }

  private:
    template <class T>
    T* as(Control c) const;
    // A cell or a readout is announced with what it shows.
    void Announce(Control c);

    std::array<QWidget*, kControlCount> widgets_{};
};

}  // namespace velra::ui

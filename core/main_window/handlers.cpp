#include "core/main_window/handlers.h"
#include "core/main_window/layout.h"

namespace velra {

// The stored tooth counts already equal the first row of both lists, so
// selecting them is all there is to do; nothing may be applied here. The
// stored circumference is the last accepted one.
void Form1Handlers::FormCreate() {
    c_.setItemIndex(Control::fexa, 0);
    c_.setItemIndex(Control::rexa, 0);
    LastCircumferenceText = std::string(LayoutOf(Control::Edit1).text);
}

}  // namespace velra

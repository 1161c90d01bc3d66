#include "core/form1_handlers.h"

namespace velra {

// The stored tooth counts already equal the first row of both lists, so
// selecting them is all there is to do; nothing may be applied here.
void Form1Handlers::FormCreate() {
    c_.setItemIndex(Control::fexa, 0);
    c_.setItemIndex(Control::rexa, 0);
    LastCircumferenceText = "2090";
}

}  // namespace velra

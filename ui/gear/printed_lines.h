#pragma once
// The printed page's header: the window's title and the set-up lines. A line
// longer than the page is broken, between words where it can and anywhere
// in a word wider than the page, so that nothing is cut at the page's edge.
#include <QFont>
#include <QStringList>

namespace velra::ui::gear {

// The lines that `text` takes in `width` pixels of `font`, in order.
QStringList WrappedLines(const QString& text, const QFont& font, double width);

}  // namespace velra::ui::gear

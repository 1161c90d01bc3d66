#pragma once
// Texts cross between the core and Qt as UTF-8 byte strings; these two are
// the one place where that conversion is spelled.
#include <QString>

#include <string>
#include <string_view>

namespace velra::ui {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace velra::ui

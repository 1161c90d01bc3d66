#include "core/common/error_text.h"

namespace velra {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Compared as an unsigned byte, so that the last byte of a multi-byte
    // character is above "." and such a message ends in "." too.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view executablePath) {
    std::string_view name = executablePath;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    name = name.substr(0, name.find('.'));

    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

}  // namespace velra

#pragma once

// The one kind of error the forms layer raises: a message meant for the user's eyes.

#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of the error box for a message, by the class library's own rule for its error box: a
// full stop is added when the message's last character sorts after it, so "Файл не найден" gets
// one and "Нет!", "(a)" or "Готово." do not.
std::string ErrorBoxText(std::string_view message);

} // namespace forms

#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct MalformedForm : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The body of a request: key=value pairs in a fixed order, then the signature. The values are not escaped, so the
// keys that are expected next are the only thing that ends one.
class SignedForm {
public:
    // Throws MalformedForm unless the body holds exactly these keys.
    SignedForm(std::string_view body, const std::vector<std::string>& keys);

    bool isSignedWith(const std::string& gameKey) const;

    const std::string& text(const std::string& key) const { return values.at(key); }
    // Throws MalformedForm unless the value is a decimal integer.
    int number(const std::string& key) const;

private:
    std::map<std::string, std::string> values;
    std::string signature;
};

/*
 * Splits a request body into values in one pass over the expected keys, and later checks its
 * signature against an MD5 digest of those values. The constructor fills the map and the signature
 * or throws, so the other methods work on a whole form. "A=1&B=2&sign=x&zqv=0" gives A, B and the
 * signature x.
 */
#include "server/signed_form.h"

#include <md5.h>

#include <charconv>

namespace {

constexpr std::string_view SIGNATURE_MARK = "&sign=";
constexpr std::string_view END_MARK = "&zqv=0";
constexpr std::string_view FREE_TEXT_KEY = "GameData";  // may itself contain what looks like the next key
constexpr std::string_view UNSIGNED_KEY = "NickName";

// Takes as long for a signature that is wrong in its first digit as for one that is wrong in its last.
bool equalInConstantTime(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Being volatile keeps the compiler from ending the loop at the first difference.
    volatile int difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference = difference | (a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

SignedForm::SignedForm(std::string_view body, const std::vector<std::string>& keys) {
    // The last mark counts, since a value before it may hold the same text.
    const std::size_t signatureAt = body.rfind(SIGNATURE_MARK);
    if (signatureAt == std::string_view::npos || !body.ends_with(END_MARK)) throw MalformedForm("no signature");
    body.remove_suffix(END_MARK.size());
    signature = body.substr(signatureAt + SIGNATURE_MARK.size());
    body = body.substr(0, signatureAt);

    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string opening = (i == 0 ? "" : "&") + keys[i] + "=";
        if (!body.starts_with(opening)) throw MalformedForm("no " + keys[i]);
        body.remove_prefix(opening.size());
        // Free text ends at the last place where the next key opens, so earlier lookalikes stay in
        // it; at() throws when no key follows.
        const std::string& value = values[keys[i]] =
            body.substr(0, keys[i] == FREE_TEXT_KEY ? body.rfind("&" + keys.at(i + 1) + "=") : body.find('&'));
        body.remove_prefix(value.size());
    }
    if (!body.empty()) throw MalformedForm("an unknown key");
}

bool SignedForm::isSignedWith(const std::string& gameKey) const {
    std::string signedText;
    // The map gives the values in the order of their keys, not of the body, just as
    // HttpUtils::getSign joins them.
    for (const auto& [key, value] : values) {
        if (key != UNSIGNED_KEY) signedText += value;
    }
    signedText += gameKey;
    char digest[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const uint8_t*>(signedText.data()), signedText.size(), digest);
    return equalInConstantTime(signature, digest);
}

int SignedForm::number(const std::string& key) const {
    const std::string& digits = text(key);
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Refuses "12a", which stops early, as well as an empty value and one too large for an int.
    if (error != std::errc{} || stop != end) throw MalformedForm(key + " is not a number");
    return value;
}

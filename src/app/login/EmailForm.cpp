/*
 * Holds what is typed into the login panels and checks it before a panel is sent. findMistake()
 * builds a list of rules for the panel, and the first one broken names the box to mark and the
 * error to show. Several boxes share one field, and fieldOf() holds that mapping.
 */
#include "app/login/EmailForm.h"

#include <initializer_list>

#include "base/Regex.h"
#include "data/ErrorIds.h"

namespace grumbleton {
namespace {

using enum EmailLoginEditBoxTypeEnum;

struct Rule {
    bool holds;
    EmailForm::Mistake otherwise;
};

// The order of the rules is the order in which mistakes are reported. All conditions are already
// worked out when the list arrives, so none may depend on an earlier one having held.
std::optional<EmailForm::Mistake> firstBroken(std::initializer_list<Rule> rules) {
    for (const Rule& rule : rules) {
        if (!rule.holds) {
            return rule.otherwise;
        }
    }
    return std::nullopt;
}

Rule addressRule(std::string_view address, EmailLoginEditBoxTypeEnum box) {
    return {isValidEmailAddress(address), {box, ErrorId::kInvalidEmail}};
}

Rule passwordRule(std::string_view password, EmailLoginEditBoxTypeEnum box) {
    return {isValidPassword(password), {box, ErrorId::kInvalidPassword}};
}

} // namespace

bool isValidEmailAddress(std::string_view address) {
    static const Regex pattern(
        R"(^[0-9A-Za-z][A-Za-z0-9._-]{1,}@[A-Za-z0-9-]{1,}[A-Za-z0-9]\.[A-Za-z.]{1,}[A-Za-z]$)");
    return pattern.matches(address);
}

bool isValidPassword(std::string_view password) {
    static const Regex pattern("^[@A-Za-z0-9!#$%^&*.~]{6,16}$");
    return pattern.matches(password);
}

std::string& EmailForm::fieldOf(EmailLoginEditBoxTypeEnum box) {
    switch (box) {
    case LogInPassword:
    case RegisterPassword:
    case ChangeOldPassword:
        return password;
    case ChangeNewPassword:
        return newPassword;
    case RegisterReenter:
    case ChangeReenter:
        return reenteredPassword;
    case RetrieveAddress:
        return retrieveAddress;
    // Covers the address boxes of the log-in, register and change panels, but also any tag that is
    // not listed, so a new box needs a case of its own unless it holds that address.
    default:
        return address;
    }
}

std::optional<EmailForm::Mistake> EmailForm::findMistake(EmailPanel panel) const {
    switch (panel) {
    case EmailPanel::LogIn:
        return firstBroken(
            {addressRule(address, LogInAddress), passwordRule(password, LogInPassword)});
    case EmailPanel::Register:
        // The comparison comes last, so two empty passwords are reported as invalid and not
        // accepted as equal.
        return firstBroken({
            addressRule(address, RegisterAddress),
            passwordRule(password, RegisterPassword),
            {password == reenteredPassword, {RegisterReenter, ErrorId::kPasswordsDiffer}},
        });
    case EmailPanel::ChangePassword:
        return firstBroken({
            addressRule(address, ChangeAddress),
            passwordRule(password, ChangeOldPassword),
            passwordRule(newPassword, ChangeNewPassword),
            {newPassword != password, {ChangeNewPassword, ErrorId::kSamePassword}},
            {newPassword == reenteredPassword, {ChangeReenter, ErrorId::kPasswordsDiffer}},
        });
    case EmailPanel::RetrievePassword:
        return firstBroken({addressRule(retrieveAddress, RetrieveAddress)});
    }
    return std::nullopt;
}

} // namespace grumbleton

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grumbleton {

enum class EmailPanel { LogIn, Register, ChangePassword, RetrievePassword };

/// The edit boxes of the four panels. The value is the box's tag.
enum class EmailLoginEditBoxTypeEnum {
    LogInAddress = 100,
    LogInPassword = 101,
    RegisterAddress = 102,
    RegisterPassword = 103,
    RegisterReenter = 104,
    ChangeAddress = 105,
    ChangeOldPassword = 106,
    ChangeNewPassword = 107,
    ChangeReenter = 108,
    RetrieveAddress = 109,
};

/// What the player has entered; the panels share it.
struct EmailForm {
    /// A box to show in error, and the prompt that says why.
    struct Mistake {
        EmailLoginEditBoxTypeEnum box;
        std::uint32_t errorId;

        bool operator==(const Mistake&) const = default;
    };

    std::string address;
    std::string password;
    std::string newPassword;
    std::string reenteredPassword;
    std::string retrieveAddress;

    std::string& fieldOf(EmailLoginEditBoxTypeEnum box);
    /// The first thing that keeps the panel from being sent.
    std::optional<Mistake> findMistake(EmailPanel panel) const;
};

bool isValidEmailAddress(std::string_view address);
bool isValidPassword(std::string_view password);

} // namespace grumbleton

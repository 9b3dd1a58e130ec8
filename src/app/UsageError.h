#pragma once
// Bad input to a headless tool: the message is printed as it stands and the tool exits with 2.

#include <stdexcept>
#include <string>

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

constexpr int EXIT_BAD_INPUT = 2;

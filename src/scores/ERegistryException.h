#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A settings read or write that failed; the message, in the user's language, is shown as it is.
class ERegistryException : public std::exception {
public:
    explicit ERegistryException(const QString& message);

    // "Invalid data type for '<name>'": the value is stored as something other than text.
    static ERegistryException InvalidDataType(const QString& name);
    // "Failed to get data for '<name>'": the value is present but its data cannot be decoded.
    static ERegistryException GetDataFailed(const QString& name);
    // "Failed to create key <section>": the section's file cannot be given a place.
    static ERegistryException CreateKeyFailed(const QString& section);
    // "Failed to set data for '<name>'": the value did not reach the file.
    static ERegistryException SetDataFailed(const QString& name);

    QString Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

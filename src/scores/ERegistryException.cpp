/*
 * Each factory translates its sentence in the context "Store", puts the name or section in place
 * of %1 and returns the exception for the caller to throw.
 */
#include "ERegistryException.h"

#include <QCoreApplication>

// The UTF-8 bytes are kept beside the message because what() returns a pointer into them, which a
// temporary would leave dangling.
ERegistryException::ERegistryException(const QString& message)
    : FMessage(message), FUtf8(message.toUtf8()) {}

ERegistryException ERegistryException::InvalidDataType(const QString& name) {
    return ERegistryException(
        QCoreApplication::translate("Store", "Invalid data type for '%1'").arg(name));
}

ERegistryException ERegistryException::GetDataFailed(const QString& name) {
    return ERegistryException(
        QCoreApplication::translate("Store", "Failed to get data for '%1'").arg(name));
}

ERegistryException ERegistryException::CreateKeyFailed(const QString& section) {
    return ERegistryException(
        QCoreApplication::translate("Store", "Failed to create key %1").arg(section));
}

ERegistryException ERegistryException::SetDataFailed(const QString& name) {
    return ERegistryException(
        QCoreApplication::translate("Store", "Failed to set data for '%1'").arg(name));
}

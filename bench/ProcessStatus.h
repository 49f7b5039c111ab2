#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

// The environment of a program started as in a login session of its own: fresh settings
// and runtime folders, so no run sees another's files.
inline QProcessEnvironment SessionEnvironment(const QString& config, const QString& runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

// A field of /proc/PID/status in MB: "VmHWM" is the peak resident set, "VmRSS" the
// resident set now, "RssAnon" the part that is the process's own rather than shared
// library pages. -1 when it cannot be read.
inline double StatusMb(qint64 pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

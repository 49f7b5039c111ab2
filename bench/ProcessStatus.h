#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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

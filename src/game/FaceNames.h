#pragma once

#include <QString>
#include <QtGlobal>

// The word printed on face 0 (the unicorn) to 24; empty for any other index.
QString FaceName(qint32 face);

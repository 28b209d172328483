/*
 * Uses Qt Core's QString for real: the length of "db" makes the result 2.
 */
#pragma once
#include <QString>
inline int kapcsolat() { return int(QString(QStringLiteral("db")).size()); }

#pragma once
// Pictures read from files (GIF, JPEG, icons, PNG) or built into the program. A missing or
// unreadable file gives an empty picture.
#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap LoadPicture(const QString& chemin);
QIcon LoadIcon(const QString& chemin);
// A picture built into the program (realm emblems, badges, craft pictures, ...), empty if unknown.
QPixmap imageIntégrée(const QString& nom);

#pragma once
// Pictures read from files (GIF, JPEG, icons, PNG) or built into the program. A missing or
// unreadable file gives an empty picture.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>

QPixmap LoadPicture(const QString& chemin);
QIcon LoadIcon(const QString& chemin);
// A picture built into the program (realm emblems, badges, craft pictures, ...), empty if unknown.
QPixmap imageIntégrée(const QString& nom);

// A picture file not read yet. It is read when first asked for, or read ahead on another thread
// for a picture about to be shown (a large background takes a while to decode), in which case
// asking for it waits for that reading. Either way the picture is the one LoadPicture gives.
// Every reading ahead is over by the end of the action that started it (attendreLecturesDAvance,
// called when the outermost handler ends): nothing is read behind the screens between actions.
class ImageÀLire {
public:
    ImageÀLire() = default;
    explicit ImageÀLire(const QString& chemin) : m_chemin(chemin) {}
    bool vide() const { return m_chemin.isEmpty(); }
    // Starts reading the file on another thread; nothing when it is already being read.
    void lireDAvance();
    // The picture, read now unless it was read ahead; the file is then forgotten.
    QPixmap lire();

private:
    QString m_chemin;
    std::shared_future<QImage> m_lecture;
};

// Waits until every picture being read ahead is read.
void attendreLecturesDAvance();

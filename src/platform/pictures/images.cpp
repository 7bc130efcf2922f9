#include "platform/pictures/images.h"

#include "images_integrees.h"

#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>

#include <chrono>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

QImage lireFichier(const QString& chemin)
{
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return QImage();
    QImageReader lecteur(chemin);
    lecteur.setDecideFormatFromContent(true);
    return lecteur.read();
}

// The threads that read pictures ahead: two, the background on one and the buttons' small
// pictures on the other. And the readings started since the last wait (touched by the program's
// thread only).
struct Lecteurs : QThreadPool {
    Lecteurs() { setMaxThreadCount(2); }
};
Q_GLOBAL_STATIC(Lecteurs, gLecteurs)
std::vector<std::shared_future<QImage>> gLecturesEnCours;

QPixmap pixmap(QImage image) { return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image)); }

}  // namespace

QPixmap LoadPicture(const QString& chemin) { return pixmap(lireFichier(chemin)); }

QIcon LoadIcon(const QString& chemin)
{
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return QIcon();
    QIcon icône(chemin);
    // No available size means that nothing in the file could be used.
    return icône.availableSizes().isEmpty() ? QIcon() : icône;
}

QPixmap imageIntégrée(const QString& nom)
{
    const QImage image = tavrel::imageIntegree(nom);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void ImageÀLire::lireDAvance()
{
    if (m_chemin.isEmpty() || m_lecture.valid())
        return;
    // The reading thread keeps the promise alive: a picture dropped before it is read costs only
    // the reading.
    auto promesse = std::make_shared<std::promise<QImage>>();
    m_lecture = promesse->get_future().share();
    // Readings already over are let go of: outside an action nothing waits for them.
    std::erase_if(gLecturesEnCours, [](const std::shared_future<QImage>& l) {
        return l.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    gLecturesEnCours.push_back(m_lecture);
    gLecteurs()->start([promesse, chemin = m_chemin] {
        try {
            promesse->set_value(lireFichier(chemin));
        } catch (...) {
            promesse->set_exception(std::current_exception());
        }
    });
}

QPixmap ImageÀLire::lire()
{
    const QString chemin = std::exchange(m_chemin, QString());
    const std::shared_future<QImage> lecture = std::exchange(m_lecture, {});
    return lecture.valid() ? pixmap(lecture.get()) : LoadPicture(chemin);
}

void attendreLecturesDAvance()
{
    for (const auto& lecture : std::exchange(gLecturesEnCours, {}))
        lecture.wait();
}

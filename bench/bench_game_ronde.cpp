// The length of a game in real time. The clock shows 01:00 and counts down once per 600 ms tick;
// the 61st tick finds 00:00 and ends the game with the "JE SCORE IS ..." message, so a round
// should last 61 x 600 ms = 36.6 s. The real main window runs with its real timers (the title
// marquee included) and nobody hits anything.
//
//   bench_game_ronde [rondes] [--belast N]
//
// --belast N keeps N threads busy in a tight loop meanwhile, to see the clock on a loaded machine.

#include "app/modZoemvanger.h"
#include "game/Toeval.h"
#include "game/frmZoemvanger.h"
#include "tests/Dubbels.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMessageBox>
#include <QTimerEvent>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

QElapsedTimer klok;

double NuMs()
{
    return double(klok.nsecsElapsed()) / 1e6;
}

// Notes the moment each timer event reaches a timer, before the window's handler runs.
class Tikken : public QObject {
public:
    std::vector<double> momenten;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Timer)
            momenten.push_back(NuMs());
        return false;
    }
};

// Notes when the end-of-game message shows and answers it, which ends the round.
class Einde : public QObject {
public:
    double moment = -1;
    QEventLoop* lus = nullptr;
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        auto* box = qobject_cast<QMessageBox*>(obj);
        if (box && e->type() == QEvent::Show && box->windowTitle() == QStringLiteral("JE SCORE IS ...") && moment < 0) {
            moment = NuMs();
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
            if (lus)
                QMetaObject::invokeMethod(lus, "quit", Qt::QueuedConnection);
        }
        return false;
    }
};

struct Stats {
    double min = 0, mediaan = 0, max = 0;
};

Stats Verdeling(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

std::vector<double> Tussentijden(const std::vector<double>& momenten, double start)
{
    std::vector<double> uit;
    double vorige = start;
    for (double t : momenten) {
        uit.push_back(t - vorige);
        vorige = t;
    }
    return uit;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    int rondes = 3, belast = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--belast") && i + 1 < args.size())
            belast = args[++i].toInt();
        else
            rondes = std::max(1, args[i].toInt());
    }

    QTemporaryDir map;
    QString regels;
    for (int i = 0; i < 10; ++i)
        regels += QStringLiteral("\"\",0\r\n");
    SchrijfBestand(map.path() + "/Data/scores.dat", regels.toLatin1());
    SchrijfBestand(map.path() + "/Geluid/plof.wav", MaakWav(20));
    SchrijfBestand(map.path() + "/Geluid/drop.wav", MaakWav(30));
    QImage kurk(93, 107, QImage::Format_RGB32);
    kurk.fill(QColor(0xB0, 0x80, 0x50));
    QDir().mkpath(map.path() + "/Beeld");
    kurk.save(map.path() + "/Beeld/kurk.jpg");

    modZoemvanger staat;
    staat.SpelerNaam = QStringLiteral("bench");
    Toeval toeval(Toeval::TijdVanDeDag());
    OpgenomenSpeler speler;
    frmZoemvanger venster(Omgeving{map.path(), staat, toeval, speler});
    venster.show();

    std::atomic<bool> stoppen{false};
    std::vector<std::thread> bezig;
    for (int i = 0; i < belast; ++i)
        bezig.emplace_back([&stoppen] {
            volatile unsigned long n = 0;
            while (!stoppen.load(std::memory_order_relaxed))
                n = n + 1;
        });

    std::printf("platform %s, %d ronde(s), %d bezige draad/draden ernaast; ideaal 61 tikken, 36600 ms\n",
                qPrintable(QApplication::platformName()), rondes, belast);
    std::printf("%5s %6s %10s %9s %10s   %-26s %-26s\n", "ronde", "tikken", "ronde ms", "afwijking", "laatste tik",
                "tmrTijd min/med/max ms", "tmrBeeld min/med/max ms");

    klok.start();
    std::vector<double> alleTijd, alleBeeld;
    for (int r = 1; r <= rondes; ++r) {
        Tikken tijd, beeld;
        Einde einde;
        QEventLoop lus;
        einde.lus = &lus;
        venster.tmrTijd.installEventFilter(&tijd);
        venster.tmrBeeld.installEventFilter(&beeld);
        app.installEventFilter(&einde);

        const double start = NuMs();
        venster.cmdStarten_Click(); // what "Starten" does
        lus.exec();

        app.removeEventFilter(&einde);
        venster.tmrTijd.removeEventFilter(&tijd);
        venster.tmrBeeld.removeEventFilter(&beeld);

        const auto ti = Tussentijden(tijd.momenten, start);
        const auto be = Tussentijden(beeld.momenten, start);
        alleTijd.insert(alleTijd.end(), ti.begin(), ti.end());
        alleBeeld.insert(alleBeeld.end(), be.begin(), be.end());
        const Stats st = Verdeling(ti), sb = Verdeling(be);
        const double lengte = einde.moment - start;
        std::printf("%5d %6zu %10.1f %+9.1f %10.1f   %7.2f %7.2f %7.2f    %7.2f %7.2f %7.2f\n", r,
                    tijd.momenten.size(), lengte, lengte - 36600.0, tijd.momenten.back() - start, st.min, st.mediaan,
                    st.max, sb.min, sb.mediaan, sb.max);
        std::fflush(stdout);
    }
    const Stats st = Verdeling(alleTijd), sb = Verdeling(alleBeeld);
    std::printf("alle rondes: tmrTijd %zu tussentijden min %.2f mediaan %.2f max %.2f ms; "
                "tmrBeeld %zu tussentijden min %.2f mediaan %.2f max %.2f ms\n",
                alleTijd.size(), st.min, st.mediaan, st.max, alleBeeld.size(), sb.min, sb.mediaan, sb.max);

    stoppen = true;
    for (auto& t : bezig)
        t.join();
    return 0;
}

// The work after every hit: read the top-ten file, insert, write it back safely, read it again and
// refill the ten list lines. Runs in a temporary folder, by default under the system's temp
// folder; give another folder as the first argument to measure that disk instead.
#include "scores/ScoreBestand.h"
#include "scores/TopTien.h"
#include "scores/frmScores.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTemporaryDir map(args.size() > 1 ? args[1] + "/bench_scores-XXXXXX" : QDir::tempPath() + "/bench_scores-XXXXXX");
    if (!map.isValid()) {
        std::fprintf(stderr, "zoemvanger: geen tijdelijke map: %s\n", qPrintable(map.errorString()));
        return 1;
    }
    QDir().mkpath(map.path() + "/Data");
    const QString pad = ScoreBestandPad(map.path());

    // A full table of long-ish names, so every read and write does the whole ten records.
    TopTien begin;
    for (int r = 0; r < 10; ++r) {
        begin.Namen[r] = QStringLiteral("Speler met een naam %1").arg(r + 1);
        begin.Scores[r] = 100 - r;
    }
    BewaarScoreBestand(pad, begin);

    QListWidget lijst;
    TopTien tabel;
    constexpr int Rondes = 2000;
    // Per round: the whole update, then its steps, to show where the time goes.
    const char* namen[] = {"hele update", "lezen", "invoegen", "veilig schrijven", "opnieuw lezen", "lijst vullen"};
    std::vector<double> ms[6];
    int ingevoegd = 0;
    for (int i = 0; i < Rondes; ++i) {
        // A running score that climbs: nearly every hit enters the table, the most work per hit.
        const double score = 90 + i / 2;
        QElapsedTimer klok;
        klok.start();
        qint64 vorige = 0;
        auto stap = [&](int n) {
            const qint64 nu = klok.nsecsElapsed();
            ms[n].push_back((nu - vorige) / 1e6);
            vorige = nu;
        };
        LeesScoreBestand(pad, tabel);
        stap(1);
        ingevoegd += VoegToe(tabel, QStringLiteral("vriendje"), score);
        stap(2);
        BewaarScoreBestand(pad, tabel);
        stap(3);
        LeesScoreBestand(pad, tabel);
        stap(4);
        VulScoreLijst(&lijst, tabel);
        stap(5);
        ms[0].push_back(klok.nsecsElapsed() / 1e6);
    }

    std::printf("update na een treffer, %d keer, in %s (doel: onder 5 ms)\n", Rondes,
                qPrintable(QFileInfo(pad).absolutePath()));
    for (int n = 0; n < 6; ++n) {
        std::sort(ms[n].begin(), ms[n].end());
        std::printf("  %-17s mediaan %7.3f ms   99e percentiel %7.3f ms   slechtste %7.3f ms\n", namen[n],
                    ms[n][Rondes / 2], ms[n][Rondes * 99 / 100], ms[n].back());
    }
    std::printf("  %d keer ingevoegd; rang 1 nu %s met %s\n", ingevoegd, qPrintable(tabel.Namen[0]),
                qPrintable(ScoreTekst(tabel.Scores[0])));
    return 0;
}

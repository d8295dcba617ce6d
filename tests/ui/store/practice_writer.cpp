// The helper described in practice_writer.h.
#include "practice_writer.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QStringList>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

#include "ui/store/practice_store.h"

using namespace drill;
using namespace drill::test::writer;

namespace {

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

int Add(const QString& path, int count, int checks) {
    TPracticeStore store(path);
    Say(kReadyLine);
    std::string go;
    std::getline(std::cin, go);
    const TOutcome outcome =
        checks == 1 ? TOutcome::SolvedAtFirstCheck : TOutcome::SolvedAfterChecks;
    for (int i = 0; i < count; ++i) {
        store.addOpening(1, {outcome, checks});
        if (i == 0) Say(kWritingLine);
    }
    return store.problem() == TPracticeStore::TProblem::None ? 0 : 1;
}

int Hold(const QString& path) {
    QLockFile lock(TPracticeStore::lockPath(path));
    if (!lock.tryLock()) return 1;
    Say(kHeldLine);
    QThread::sleep(kHoldSeconds);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args[2] == kAdd) return Add(args[1], args[3].toInt(), args[4].toInt());
    if (args.size() == 3 && args[2] == kHold) return Hold(args[1]);
    std::fputs("usage: practice_writer RECORD add COUNT CHECKS | RECORD hold\n", stderr);
    return 2;
}

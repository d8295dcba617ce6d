#include "ui/windows/number_format_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace drill {

std::string DecimalSeparatorOf(const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    return separator.isEmpty() ? std::string(".") : separator.toStdString();
}

TNumberFormatWatcher::TNumberFormatWatcher(TLocaleSource systemLocale, QObject* parent)
    : QObject(parent), SystemLocale(std::move(systemLocale)) {
    read();
    // The announcement goes to the application and to every widget; an application-wide
    // filter hears it whichever way it comes.
    QCoreApplication::instance()->installEventFilter(this);
}

TNumberFormatWatcher::~TNumberFormatWatcher() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TNumberFormatWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange) read();
    return QObject::eventFilter(watched, event);
}

void TNumberFormatWatcher::read() {
    Format.DecimalSeparator = DecimalSeparatorOf(SystemLocale());
}

}  // namespace drill

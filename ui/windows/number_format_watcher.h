#pragma once

#include <QLocale>
#include <QObject>
#include <functional>
#include <string>

#include "engine/numbers/number_format.h"

namespace drill {

// The decimal separator that `locale` writes numbers with; "." if it names none.
std::string DecimalSeparatorOf(const QLocale& locale);

// How numbers are to be written at the moment it is asked.
using TNumberFormatSource = std::function<TNumberFormat()>;

// Keeps the number format to the regional settings: reads them when made and again whenever
// Qt announces a locale change. Texts written before keep their separator.
class TNumberFormatWatcher : public QObject {
    Q_OBJECT
public:
    using TLocaleSource = std::function<QLocale()>;

    // Watches the application's events; `systemLocale` says what the settings are now.
    explicit TNumberFormatWatcher(TLocaleSource systemLocale, QObject* parent = nullptr);
    ~TNumberFormatWatcher() override;

    const TNumberFormat& format() const { return Format; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read();

    TLocaleSource SystemLocale;
    TNumberFormat Format;
};

}  // namespace drill

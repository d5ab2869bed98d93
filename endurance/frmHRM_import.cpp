// The monitor brand (remembered for the whole installation) and the import
// of a monitor's file. Only a file read whole, with at least two readings,
// replaces the readings the window holds.

#include "base/failure.h"
#include "base/procedures.h"
#include "endurance/frmHRM.h"
#include "endurance/monitorfiles.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/ini/settingsstore.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The brand is kept under section "ID", key "HRM" of the settings store, so fillBrands reads back
// what cboHRM_Click writes.
const QString BrandSection = QStringLiteral("ID");
const QString BrandKey = QStringLiteral("HRM");

void tell(const QString& text) { msg::msgBox(text, msg::OkOnly | msg::Information, QStringLiteral("Message")); }

}  // namespace

void frmHRM::fillBrands() {
    cboHRM->clear();
    for (const QString& brand : endurance::monitorBrands()) cboHRM->addItem(brand);
    const QString stored = settingsstore::get(BrandSection, BrandKey);
    // SelectListItem is called only for a non-empty stored brand; on a first run the list stays
    // just as filled.
    if (!stored.isEmpty()) SelectListItem(cboHRM, stored);
}

void frmHRM::cboHRM_Click() { settingsstore::save(BrandSection, BrandKey, cboHRM->text()); }

void frmHRM::Command2_Click() {
    // The reader is looked up by the selected brand's text; a null reader ends the import before
    // any file dialog opens.
    const endurance::MonitorFileReader* reader = endurance::monitorReader(cboHRM->text());
    if (!reader) {
        tell(QStringLiteral("Please Select a Heart Rate Monitor before importing data."));
        return;
    }
    const QString path =
        filedlg::getOpenFileName(QStringLiteral("Open"), paths::programFolder(),
                                 QStringLiteral("Heart Rate File (*.hrm);;Text File (*.txt)"), QStringLiteral("hrm"), this);
    if (path.isEmpty()) return;

    endurance::MonitorFileRead read;
    // When the chosen path no longer exists, nothing is read, and the default-constructed read
    // goes on to the ok() check below.
    if (FileExists(path)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            tell(QStringLiteral("The file could not be read: ") + f.errorString());
            return;
        }
        // One byte past the limit is enough to know a file is too large.
        read = reader->read(f.read(endurance::MaxMonitorFileBytes + 1));
    }
    if (!read.ok()) {
        // The reader's result is shown, and the readings the window holds are left untouched.
        ShowFailure(QString(), read.result);
        return;
    }
    const endurance::MonitorFile& file = read.value;
    if (file.readings.isEmpty()) {
        tell(QStringLiteral("No Heart Rate Monitor Information Found."));
        return;
    }
    // With MinHeartRateReadings at 2, only a single reading gets here, since an empty list was
    // already turned away above.
    if (file.readings.size() < endurance::MinHeartRateReadings) {
        tell(QStringLiteral("Only one Heart Rate Monitor reading was found; at least 2 are needed. "
                            "The readings were not changed."));
        return;
    }
    // The interval is replaced only when the file carries one; otherwise the typed interval stays
    // and applies to the imported readings.
    if (file.interval) txtInterval->setText(*file.interval);
    showReadings(file.readings);
    cmdDelete->setEnabled(false);
    SaveHRM();
    GraphHRM();
    tell(QStringLiteral("Heart Rate Monitor Information Imported."));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "register/settingskeeper.h"

#include "core/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <algorithm>
#include <cstdlib>

namespace kv {

namespace {

// A writer holds the lock for one read-change-write, a few milliseconds even
// for a large register; this long a wait means something is wrong.
constexpr int LockWaitMs = 10000;
// How often a change that waits for a modal window looks again.
constexpr int RetakeMs = 300;

// Two records count as the same person when the names match and the calendar dates match, so a
// difference only in time of day is ignored; this one test drives both the diff against the shadow
// and the search for a person in the list read from disk.
bool samePerson(const TFIO& a, const TFIO& b)
{
    return a.Fio == b.Fio && dateOf(a.BirthDate) == dateOf(b.BirthDate);
}

// The four-iterator form of std::equal returns false when the lengths differ, so lists of unequal
// size never compare as the same.
bool samePersons(const std::vector<TFIO>& a, const std::vector<TFIO>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), samePerson);
}

// Where person is in list: at row when it is there, else the nearest match.
int findPerson(const std::vector<TFIO>& list, const TFIO& person, int row)
{
    // The stored row wins when it still holds the person; otherwise every match is scanned and the
    // one closest to row is kept. Ties keep the earlier index, because only a strictly smaller
    // distance replaces best: with matches at 2 and 6 and row 4, both are 2 away and 2 is
    // returned. The result is -1 when there is no match, or when the list is empty.
    const int size = static_cast<int>(list.size());
    if (row >= 0 && row < size && samePerson(list[static_cast<size_t>(row)], person))
        return row;
    int best = -1;
    for (int i = 0; i < size; ++i)
        if (samePerson(list[static_cast<size_t>(i)], person) &&
            (best < 0 || std::abs(i - row) < std::abs(best - row)))
            best = i;
    return best;
}

} // namespace

// The contains check lets a key stored with an empty value read as empty instead of as fallback.
QString StoredSettings::own(const QString& key, const QString& fallback) const
{
    return ini.contains(OwnSection, key) ? ini.readString(OwnSection, key) : fallback;
}

// When the file cannot be read whole, ini stays empty and the settings are the defaults. exists is
// passed as false in that case, so no missing-key warnings follow the read error.
StoredSettings readStoredSettings(const QString& path, const QLocale& locale)
{
    StoredSettings stored;
    bool exists = false;
    const std::optional<QByteArray> bytes = ProfileFile::readFile(path, &exists, &stored.error);
    stored.whole = bytes.has_value();
    if (!stored.whole)
        qCWarning(lcSettings).noquote() << stored.error + QStringLiteral("; the defaults used");
    stored.ini.setBytes(bytes.value_or(QByteArray()));
    stored.settings = settingsFrom(stored.ini, path, exists && stored.whole, locale);
    return stored;
}

// ---- the keeper ------------------------------------------------------------------

SettingsKeeper::SettingsKeeper(const QString& path, const QLocale& locale, QObject* parent)
    : QObject(parent), m_path(path), m_locale(locale)
{
    // The bytes, the parsed ini and the settings read from them form the base, a snapshot of the
    // file as last seen. The register lives in the model m_persons, so m_settings keeps only the
    // options. m_shadow mirrors the model so that each model signal can be turned into an
    // operation with the old person in hand.
    bool exists = false;
    const std::optional<QByteArray> bytes = ProfileFile::readFile(path, &exists, &m_readError);
    m_whole = bytes.has_value();
    if (!m_whole)
        qCWarning(lcSettings).noquote() << m_readError + QStringLiteral("; the defaults used");
    m_baseBytes = bytes.value_or(QByteArray());
    m_baseExists = exists && m_whole;
    m_baseIni.setBytes(m_baseBytes);
    m_base = settingsFrom(m_baseIni, path, m_baseExists, locale);
    m_settings = m_base;
    m_settings.persons.clear();
    m_persons.reset(m_base.persons);
    m_shadow = m_persons.persons();
    // Connecting only after the reset keeps the initial fill of the model from being recorded as a
    // change.
    observeModel();

    // Changes gather until this single-shot timer fires, and then one commit writes them all.
    m_gather.setSingleShot(true);
    m_gather.setInterval(GatherMs);
    connect(&m_gather, &QTimer::timeout, this, [this] { commit(); });
    m_retake.setSingleShot(true);
    m_retake.setInterval(RetakeMs);
    // After a hold, the timer either writes the changes still waiting or applies a model update
    // that was put off.
    connect(&m_retake, &QTimer::timeout, this, [this] {
        if (pending())
            commit();
        else
            syncModel();
    });
}

// Only pending changes are written here, through commit; the window and view options are written
// only by commitWithView.
SettingsKeeper::~SettingsKeeper()
{
    if (pending())
        commit();
}

void SettingsKeeper::observeModel()
{
    // Rows are recorded from last to first, so each index is still valid in the shadow when it is
    // erased, and the replay removes them in the same order. The removed person is kept in before,
    // so that merged can find it again by content. changed() waits for rowsRemoved.
    connect(&m_persons, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                if (m_applying)
                    return;
                for (int i = last; i >= first; --i) {
                    const auto at = m_shadow.begin() + i;
                    m_ops.push_back({PersonOp::Remove, i, false, *at, {}, {}});
                    m_shadow.erase(at);
                }
            });
    connect(&m_persons, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!m_applying)
            changed();
    });
    connect(&m_persons, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (m_applying)
                    return;
                // atEnd records an append, so the replay adds the person at the end of the disk
                // list whatever that list's length is.
                const bool atEnd = first == static_cast<int>(m_shadow.size());
                for (int i = first; i <= last; ++i) {
                    const TFIO& person = *m_persons.record(i);
                    m_ops.push_back({PersonOp::Insert, i, atEnd, {}, person, {}});
                    m_shadow.insert(m_shadow.begin() + i, person);
                }
                changed();
            });
    connect(&m_persons, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (m_applying)
                    return;
                bool any = false;
                for (int i = topLeft.row(); i <= bottomRight.row(); ++i) {
                    // The shadow takes the new record even when samePerson holds, so later diffs
                    // start from what the model really has.
                    TFIO& before = m_shadow[static_cast<size_t>(i)];
                    const TFIO& after = *m_persons.record(i);
                    // A time of day is not stored: nothing to write.
                    if (!samePerson(before, after)) {
                        m_ops.push_back({PersonOp::Change, i, false, before, after, {}});
                        any = true;
                    }
                    before = after;
                }
                if (any)
                    changed();
            });
    // A reset carries the whole list, and merged replaces the disk list with it outright.
    connect(&m_persons, &QAbstractItemModel::modelReset, this, [this] {
        if (m_applying)
            return;
        m_shadow = m_persons.persons();
        m_ops.push_back({PersonOp::Reset, 0, false, {}, {}, m_shadow});
        changed();
    });
}

// A running timer is not restarted, so the write comes GatherMs after the first change of a burst,
// however many follow.
void SettingsKeeper::changed()
{
    if (!m_gather.isActive())
        m_gather.start();
}

// View options set through setView do not count as pending.
bool SettingsKeeper::pending() const
{
    return !m_ops.empty() || m_dirtyOptions != 0 || !m_dirtyOwn.empty();
}

// Both flags are set together, so exactly one of them is true afterwards.
void SettingsKeeper::setStandardSet(bool standard)
{
    if (m_settings.standardSet() == standard)
        return;
    m_settings.algorithmEasy = standard;
    m_settings.algorithmHard = !standard;
    m_dirtyOptions |= StandardBit;
    changed();
}

void SettingsKeeper::setShowBirthDate(bool show)
{
    if (m_settings.showBirthDate == show)
        return;
    m_settings.showBirthDate = show;
    m_dirtyOptions |= ShowBirthBit;
    changed();
}

void SettingsKeeper::setLine(int line)
{
    if (m_settings.line == line)
        return;
    m_settings.line = line;
    m_dirtyOptions |= LineBit;
    changed();
}

// Unsaved values come first. They are matched without regard to case, as ProfileFile matches keys.
QString SettingsKeeper::ownValue(const QString& key, const QString& fallback) const
{
    for (const auto& [name, value] : m_dirtyOwn)
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    return m_baseIni.contains(OwnSection, key) ? m_baseIni.readString(OwnSection, key) : fallback;
}

void SettingsKeeper::setOwnValue(const QString& key, const QString& value)
{
    // A missing key reads as a null string, which compares equal to an empty value, so the
    // contains check makes sure an empty value for a missing key is still written.
    if (ownValue(key, QString()) == value && m_baseIni.contains(OwnSection, key))
        return;
    // Null would read back as a missing key.
    const QString stored = value.isNull() ? QStringLiteral("") : value;
    const auto same = [&key](const auto& entry) {
        return entry.first.compare(key, Qt::CaseInsensitive) == 0;
    };
    if (const auto it = std::find_if(m_dirtyOwn.begin(), m_dirtyOwn.end(), same);
        it != m_dirtyOwn.end())
        it->second = stored;
    else
        m_dirtyOwn.emplace_back(key, stored);
    changed();
}

// These values are not marked dirty and start no timer; they reach the file only through
// commitWithView.
void SettingsKeeper::setView(const std::optional<Settings::WindowPlace>& place, int daysShown,
                             bool intuitive)
{
    m_settings.window = place;
    m_settings.daysShown = daysShown;
    m_settings.intuitive = intuitive;
}

// The disk settings are the starting point. Only the options this process changed are laid over
// them, and then the recorded operations are replayed in order. A removal or change whose person
// is no longer found, for example because another process removed or changed it, is skipped.
// Insert rows are clamped to the current list size.
Settings SettingsKeeper::merged(const Settings& disk) const
{
    Settings target = disk;
    if (m_dirtyOptions & StandardBit) {
        target.algorithmEasy = m_settings.algorithmEasy;
        target.algorithmHard = m_settings.algorithmHard;
    }
    if (m_dirtyOptions & ShowBirthBit)
        target.showBirthDate = m_settings.showBirthDate;
    if (m_dirtyOptions & LineBit)
        target.line = m_settings.line;

    std::vector<TFIO>& list = target.persons;
    for (const PersonOp& op : m_ops) {
        const int size = static_cast<int>(list.size());
        switch (op.kind) {
        case PersonOp::Insert:
            list.insert(list.begin() + (op.atEnd ? size : std::min(op.row, size)), op.after);
            break;
        case PersonOp::Remove:
            if (const int at = findPerson(list, op.before, op.row); at >= 0)
                list.erase(list.begin() + at);
            break;
        case PersonOp::Change:
            if (const int at = findPerson(list, op.before, op.row); at >= 0)
                list[static_cast<size_t>(at)] = op.after;
            break;
        case PersonOp::Reset:
            list = op.all;
            break;
        }
    }
    // The replay can leave line past the end, so it is brought back into range the same way
    // settingsFrom does it.
    const int size = static_cast<int>(list.size());
    if (size == 0)
        target.line = -1;
    else if (target.line < 0 || target.line >= size)
        target.line = 0;
    return target;
}

bool SettingsKeeper::commit(QString* error)
{
    QString reason;
    if (write(false, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

bool SettingsKeeper::commitWithView(QString* error)
{
    QString reason;
    if (write(true, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

bool SettingsKeeper::write(bool withView, QString* error)
{
    m_gather.stop();
    const QString unable = QStringLiteral("Unable to write to ") + m_path;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        fail(unable);
        *error = unable;
        return false;
    }
    // The lock covers the whole sequence of read, merge and write, so two processes cannot
    // interleave their writes.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // Only a lock of a process that is gone is stale; none is held for long.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(LockWaitMs)) {
        *error = unable + QStringLiteral(" (locked by another program)");
        fail(*error);
        return false;
    }

    bool exists = false;
    QString readError;
    const std::optional<QByteArray> bytes = ProfileFile::readFile(m_path, &exists, &readError);
    // Only the first failure after a whole read emits saveFailed; later ones return the error
    // silently.
    if (!bytes) {
        // What could not be read whole is never replaced.
        *error = readError;
        if (m_whole) {
            m_whole = false;
            m_readError = readError;
            fail(readError);
        }
        return false;
    }
    // When the file is byte for byte what was last seen, the parsed base is reused instead of
    // parsed again. Its wholePersons then matches the ini that writeSettingsInto receives.
    const bool same = exists == m_baseExists && *bytes == m_baseBytes;
    ProfileFile ini;
    Settings disk;
    if (same) {
        ini = m_baseIni;
        disk = m_base;
    } else {
        ini.setBytes(*bytes);
        disk = settingsFrom(ini, m_path, exists, m_locale);
    }
    Settings target = merged(disk);
    if (withView) {
        target.window = m_settings.window;
        target.daysShown = m_settings.daysShown;
        target.intuitive = m_settings.intuitive;
    }
    // Keys of the register and the described options are written when any of
    // them changed, as the close writes them; the own section's key by key.
    if (withView || !m_ops.empty() || m_dirtyOptions != 0) {
        // Passing disk leaves the lines of unchanged persons as they stand. Afterwards every
        // person has all three keys, hence the full count.
        writeSettingsInto(ini, target, m_locale, &disk);
        target.wholePersons = static_cast<int>(target.persons.size());
    }
    for (const auto& [key, value] : m_dirtyOwn)
        ini.writeString(OwnSection, key, value);
    const QByteArray out = ini.toBytes();
    // Output above this size would be refused on the next read, so it is never written.
    if (out.size() > ProfileFile::MaxFileSize) {
        *error =
            QStringLiteral("File too large: %1 would hold %2 bytes").arg(m_path).arg(out.size());
        fail(*error);
        return false;
    }
    // Unchanged output is not saved, so an idle commit does not touch the file or wake watchers in
    // other processes.
    if (!exists || out != *bytes) {
        QString why;
        if (!saveAtomically(m_path, out, &why)) {
            *error = unable + QStringLiteral(": ") + why;
            fail(*error);
            return false;
        }
    }
    lock.unlock();

    // What was written becomes the new base. The recorded changes are cleared only after a
    // successful write, so a failed one keeps them for the next try.
    m_base = target;
    m_baseIni = std::move(ini);
    m_baseBytes = out;
    m_baseExists = true;
    m_whole = true;
    m_readError.clear();
    m_failing = false;
    m_ops.clear();
    m_dirtyOptions = 0;
    m_dirtyOwn.clear();
    // The merge may have taken in changes made by other processes, and then the model has to catch
    // up.
    if (!samePersons(m_persons.persons(), target.persons) ||
        m_settings.standardSet() != target.standardSet() ||
        m_settings.showBirthDate != target.showBirthDate)
        m_modelBehind = true;
    syncModel();
    return true;
}

void SettingsKeeper::fail(const QString& error)
{
    // m_failing is cleared only by a successful write, so each run of failures signals once.
    if (m_failing)
        return;
    m_failing = true;
    Q_EMIT saveFailed(error);
}

bool SettingsKeeper::wouldFit(const std::vector<TFIO>& added) const
{
    // The whole current register plus the added persons is written into a copy of the base without
    // written, so every person's keys are produced, and only the resulting size is checked.
    ProfileFile ini = m_baseIni;
    Settings s = m_base;
    s.persons = m_persons.persons();
    s.persons.insert(s.persons.end(), added.begin(), added.end());
    writeSettingsInto(ini, s, m_locale);
    return ini.toBytes().size() <= ProfileFile::MaxFileSize;
}

// ---- what other processes write ----------------------------------------------------

void SettingsKeeper::watch()
{
    if (m_watcher)
        return;
    // Both the folder and the file are watched. The folder is created first, so it can be watched
    // even before the first save.
    m_watcher = new QFileSystemWatcher(this);
    const QString folder = QFileInfo(m_path).absolutePath();
    QDir().mkpath(folder);
    m_watcher->addPath(folder);
    if (QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
    // A file replaced by rename drops out of a file watch; the folder sees it.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SettingsKeeper::checkOutside);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SettingsKeeper::checkOutside);
}

void SettingsKeeper::checkOutside()
{
    // After a replace by rename the file watch is gone, so it is added again.
    if (m_watcher && !m_watcher->files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
    bool exists = false;
    QString readError;
    const std::optional<QByteArray> bytes = ProfileFile::readFile(m_path, &exists, &readError);
    if (!bytes) {
        m_whole = false;
        m_readError = readError;
        return;
    }
    if (!exists) {
        // A file removed under us is written again, whole, by the next save.
        m_baseExists = false;
        m_baseBytes.clear();
        return;
    }
    // The notifications caused by this process's own writes find the base bytes unchanged and end
    // here.
    if (exists == m_baseExists && *bytes == m_baseBytes)
        return;
    // With changes waiting, a commit merges them onto the new content instead of the content being
    // taken in directly.
    if (pending()) {
        commit(); // replays this process's changes onto what it finds
        return;
    }
    m_baseIni.setBytes(*bytes);
    m_base = settingsFrom(m_baseIni, m_path, true, m_locale);
    m_baseBytes = *bytes;
    m_baseExists = true;
    m_whole = true;
    m_readError.clear();
    m_modelBehind = true;
    syncModel();
}

void SettingsKeeper::syncModel()
{
    if (!m_modelBehind)
        return;
    // While the hold callback returns true, the update waits and is tried again after RetakeMs.
    if (m_hold && m_hold()) {
        m_retake.start();
        return;
    }
    // m_applying keeps the signals from this reset from being recorded as user changes. The model
    // is reset only when its persons differ from the base.
    m_applying = true;
    if (!samePersons(m_persons.persons(), m_base.persons))
        m_persons.reset(m_base.persons);
    m_shadow = m_persons.persons();
    m_applying = false;
    // Options follow the base only here, once the model has caught up, and takenIn then tells
    // listeners to refresh.
    m_settings.algorithmEasy = m_base.algorithmEasy;
    m_settings.algorithmHard = m_base.algorithmHard;
    m_settings.showBirthDate = m_base.showBirthDate;
    m_settings.line = m_base.line;
    m_modelBehind = false;
    Q_EMIT takenIn();
}

} // namespace kv

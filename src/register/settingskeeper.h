// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/personmodel.h"
#include "register/profilefile.h"
#include "register/settings.h"

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFileSystemWatcher;

namespace kv {

// A settings file as one read of it gives it, for the commands that only read.
struct StoredSettings {
    Settings settings;
    ProfileFile ini;
    // False when the file exists but could not be read whole (too large,
    // unreadable): the defaults stand in, and nothing may be written over it.
    bool whole = true;
    QString error; // why it is not whole

    // A value of the own section; fallback when the key is missing.
    QString own(const QString& key, const QString& fallback = QString()) const;
};

// Reads without a lock: a reader sees either the old or the new file, as
// every writer replaces it by rename.
StoredSettings readStoredSettings(const QString& path, const QLocale& locale);

// The one keeper of a settings file in a process. It reads the file once,
// holds the register as a model that every view shows, and writes every
// change at once (a burst gathered for a moment) by read-change-write under a
// lock file beside the settings file, so that what another process wrote in
// between is kept: its own changes are replayed onto the file as it finds it.
// Watching, it also takes in what other processes write.
//
// The window's place, the days shown and the intuitive flag wait for the
// close; everything else is written as it changes.
class SettingsKeeper : public QObject {
    Q_OBJECT
public:
    // How long a burst of changes is gathered before it is written.
    static constexpr int GatherMs = 250;

    SettingsKeeper(const QString& path, const QLocale& locale, QObject* parent = nullptr);
    // Writes what waits.
    ~SettingsKeeper() override;

    const QString& path() const { return m_path; }
    PersonModel& persons() { return m_persons; }
    const PersonModel& persons() const { return m_persons; }
    // The options with this process's changes; its persons are those of the
    // file as last read or written (the model holds the register).
    const Settings& settings() const { return m_settings; }
    bool whole() const { return m_whole; }
    QString readError() const { return m_readError; }

    void setStandardSet(bool standard);
    void setShowBirthDate(bool show);
    void setLine(int line);
    QString ownValue(const QString& key, const QString& fallback = QString()) const;
    void setOwnValue(const QString& key, const QString& value);
    // Kept for the close.
    void setView(const std::optional<Settings::WindowPlace>& place, int daysShown, bool intuitive);

    // From now on, notices what other processes write and takes it in.
    void watch();
    // While hold() is true (a modal window is open), what another process
    // wrote waits before it reaches the model.
    void setHold(std::function<bool()> hold) { m_hold = std::move(hold); }

    bool pending() const;
    // Writes what waits now; with the view, the close's options too. False,
    // with the reason in error, when the file was not written.
    bool commit(QString* error = nullptr);
    bool commitWithView(QString* error = nullptr);
    // Whether the file would still be one that the reader takes with these
    // persons added.
    bool wouldFit(const std::vector<TFIO>& added) const;

Q_SIGNALS:
    // What another process wrote is in the model and the options now.
    void takenIn();
    // A save failed; said once, and again only after a save has succeeded.
    void saveFailed(const QString& error);

private:
    struct PersonOp {
        enum Kind { Insert, Remove, Change, Reset } kind = Insert;
        int row = 0;
        bool atEnd = false; // an insert after the last person
        TFIO before;
        TFIO after;
        std::vector<TFIO> all;
    };
    enum OptionBit { StandardBit = 1, ShowBirthBit = 2, LineBit = 4 };

    void observeModel();
    void changed();
    bool write(bool withView, QString* error);
    void checkOutside();
    void takeIn();
    // Makes the model and options show the file as last read or written.
    void syncModel();
    Settings merged(const Settings& disk) const;
    void fail(const QString& error);

    QString m_path;
    QLocale m_locale;
    PersonModel m_persons;
    Settings m_settings;   // options with our changes
    Settings m_base;       // the file as last read or written
    ProfileFile m_baseIni; // the same, line for line
    QByteArray m_baseBytes;
    bool m_baseExists = false;
    bool m_whole = true;
    QString m_readError;

    std::vector<TFIO> m_shadow; // the model as the operations left it
    std::vector<PersonOp> m_ops;
    int m_dirtyOptions = 0;
    // In the order they were set, which new keys keep in the file.
    std::vector<std::pair<QString, QString>> m_dirtyOwn;
    bool m_applying = false;
    bool m_failing = false;
    bool m_modelBehind = false; // the file holds changes the model has not taken in

    std::function<bool()> m_hold;
    QTimer m_gather;
    QTimer m_retake;
    QFileSystemWatcher* m_watcher = nullptr;
};

} // namespace kv

#pragma once
// The program's settings file (data/orlenda.ini): the print service's FTP
// account, the passwords of the order PDF files, the base addresses of the
// maker's web sites and the earlier edition's day-text table.
//
// The file holds secrets. It is only ever written through a new file created
// owner-only (0600) and renamed into place, it has no built-in values, and
// nothing here logs, prints or puts a value into an error text.

#include <QString>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orl::paths {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FtpAccount {
    QString host;
    int port = 21;
    QString user;
    QString password;
    int connectTimeoutSeconds = 30;
    // An unset value falls back to the FTP client's own bound, so a stalled
    // server holds an upload screen for a minute per try, not ten.
    int transferTimeoutSeconds = 60;

    bool isComplete() const { return !host.isEmpty() && !user.isEmpty(); }
};

struct PdfPasswords {
    QString owner;
    QString user;
};

enum class Site { Calendar, Book, Card, Company, Poster };

class Settings {
public:
    // Reads the file when it exists; a missing file is created with every key
    // present and empty so the user can fill it in. Throws SettingsError when
    // the file cannot be read or created.
    explicit Settings(QString file);

    QString file() const;

    FtpAccount ftp() const;
    void setFtp(const FtpAccount& account);

    PdfPasswords orderPdfPasswords() const;
    void setOrderPdfPasswords(const PdfPasswords& passwords);

    // The key of a site's base address in the file ("site.calendar").
    static QString siteSetting(Site site);
    QString siteBase(Site site) const;
    void setSiteBase(Site site, const QString& base);
    // base + "/" + page, with one slash between; empty when the base is unset.
    QString siteUrl(Site site, const QString& page) const;

    // Path of the earlier edition's cdata.dbf; "~/" stands for the home folder.
    QString earlierEditionCdata() const;
    void setEarlierEditionCdata(const QString& path);

    // Writes the file (atomically, owner-only). The setters call it.
    void save() const;
    // Reads the file again, dropping values set only in memory.
    void reload();

    // Raw access by key, for keys this class does not name.
    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value);

private:
    struct Line {
        QString key;  // empty for comments and blank lines
        QString value;
        QString raw;  // the line as read, kept for comments
    };

    void read();
    void writeDefaults();
    int intValue(const QString& key, int fallback) const;
    void assign(std::initializer_list<std::pair<QString, QString>> values);
    void store(const QString& key, const QString& value);

    QString file_;
    std::vector<Line> lines_;
};

}  // namespace orl::paths

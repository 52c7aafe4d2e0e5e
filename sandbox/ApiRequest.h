#pragma once

#include <QHttpServerRequest>
#include <QString>
#include <QUrlQuery>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// One REST request as the operations see it: typed access to the query and the JSON body that
// refuses (throws ApiError BadRequest) on a missing or mistyped value, the signed-in player,
// and the sandbox's own origin for the addresses it hands out.
class ApiRequest {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    ApiRequest(const QHttpServerRequest& request, QString origin);

    QString origin() const { return _origin; }
    QString header(const char* name) const;
    // What makes two requests the same request: method, path, query and body (SHA-256, hex).
    std::string fingerprint() const;

    // The signed-in player; set by the REST layer for operations that need one.
    int uid() const { return _uid; }
    void setUid(int uid) { _uid = uid; }

    // Success message of the envelope (default "success").
    const std::string& message() const { return _message; }
    void setMessage(std::string message) { _message = std::move(message); }

    bool hasQuery(const char* key) const;
    // Query text, trimmed; missing keys are refused unless `fallback` is given.
    std::string queryText(const char* key, std::optional<std::string> fallback = {},
        std::size_t maxLength = 256) const;
    std::int64_t queryInt(const char* key, std::optional<std::int64_t> fallback = {}) const;

    // Body members. A body that is not one JSON object is refused when first read; null and
    // missing members count as absent.
    std::string bodyText(const char* key, std::optional<std::string> fallback = {},
        std::size_t maxLength = 256) const;
    // A password: taken exactly as sent, never trimmed.
    std::string bodySecret(const char* key, std::size_t maxLength) const;
    std::int64_t bodyInt(const char* key) const;

private:
    const nlohmann::json& body() const;
    const nlohmann::json* member(const char* key) const;

    QString _origin;
    QUrlQuery _query;
    QByteArray _target; // path and query, as sent
    int _method = 0;
    // Copies (shared, not deep): an operation may read them after the request has gone.
    QByteArray _rawBody;
    Headers _headers;
    mutable std::optional<nlohmann::json> _body;
    int _uid = 0;
    std::string _message = "success";
};

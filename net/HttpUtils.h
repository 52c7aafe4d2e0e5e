#pragma once

#include "net/Params.h"

#include <QCoroTask>
#include <QtGlobal>
#include <optional>
#include <string>

class QNetworkAccessManager;

// The REST transport. Send talks to the REST server under Config::baseUrl with the server's
// headers and returns the reply body whatever the HTTP status; sendRaw fetches an absolute
// address with none of them. A request that gets no complete reply within its time limits and
// size cap throws HttpError.
class HttpUtils {
public:
    HttpUtils() = delete;

    // Time-out of sendRaw's shared client, seconds; read once by InitClient.
    static inline int TimeOut = 10;
    // Inactivity time-out of a Send transfer, milliseconds: a server that never answers must
    // not hold a screen's flow forever.
    static inline int SendTimeOutMs = 30000;
    // Deadline of a whole Send transfer, milliseconds, however steadily bytes arrive.
    static inline int SendDeadlineMs = 60000;
    // Largest reply body taken, bytes (Send and sendRaw); a larger one fails like an
    // undecodable one, and is cut off as soon as it shows.
    static inline qint64 MaxReplyBytes = 4 * 1024 * 1024;
    // Header of the request id that SendOnce gives each request.
    static constexpr const char* requestIdHeader = "x-request-id";

    // `url` is relative to Config::baseUrl, without a leading slash. Only "POST" (exactly) is
    // sent as POST; anything else as GET. A query given, even empty, adds "?" and its text;
    // a body given is sent as one JSON object in the dictionary's order.
    static QCoro::Task<std::string> Send(std::string url, std::string method,
        std::optional<Params> query = std::nullopt, std::optional<Params> body = std::nullopt);

    // Send for requests that move money: the request carries an id in "x-request-id" (the
    // server carries out one request per id), and the transport never sends it a second time.
    // The id is `requestId`, or a fresh one when that is empty: a caller that retries a request
    // whose outcome it does not know sends the same id again and gets the first outcome.
    // A connection lost before the reply fails it with HttpError; whether it was carried out is
    // then for the server's records to say.
    static QCoro::Task<std::string> SendOnce(std::string url, std::string method,
        std::optional<Params> query = std::nullopt, std::optional<Params> body = std::nullopt,
        std::string requestId = {});
    // A fresh request id for SendOnce.
    static std::string newRequestId();

    // A plain GET of an absolute address through the shared client; "" on any failure,
    // which goes to the log hook as "Unknown exception: " and the message. Never throws.
    static QCoro::Task<std::string> sendRaw(std::string url);

    // "key=value&key=value" in insertion order, keys and values percent-encoded (every byte
    // outside letters, digits and "-._~"); none is written as the empty text.
    static std::string parseParams(const Params& param);

    static void InitClient();

    // Number of Send requests in flight.
    static int requestCount() { return _requestCount; }
    static void setRequestCount(int num) { _requestCount = num; }

private:
    static QCoro::Task<std::string> send(std::string url, std::string method,
        std::optional<Params> query, std::optional<Params> body,
        std::optional<std::string> requestId);
    static QNetworkAccessManager& otherHttpClient();
    static QNetworkAccessManager& sendClient();

    static inline bool _isInit = false;
    static inline int _requestCount = 0;
};

#pragma once

#include "net/Params.h"

#include <QCoroTask>
#include <optional>
#include <string>

class QNetworkAccessManager;

// The REST transport. Send talks to the REST server under Config::baseUrl with the server's
// headers and returns the reply body whatever the HTTP status; sendRaw fetches an absolute
// address with none of them. A request that gets no reply throws HttpError.
class HttpUtils {
public:
    HttpUtils() = delete;

    // Time-out of sendRaw's shared client, seconds; read once by InitClient.
    static inline int TimeOut = 10;
    // Time-out of a whole Send transfer, milliseconds: a server that never answers must not
    // hold a screen's flow forever.
    static inline int SendTimeOutMs = 30000;

    // `url` is relative to Config::baseUrl, without a leading slash. Only "POST" (exactly) is
    // sent as POST; anything else as GET. A query given, even empty, adds "?" and its text;
    // a body given is sent as one JSON object in the dictionary's order.
    static QCoro::Task<std::string> Send(std::string url, std::string method,
        std::optional<Params> query = std::nullopt, std::optional<Params> body = std::nullopt);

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
    static QNetworkAccessManager& otherHttpClient();
    static QNetworkAccessManager& sendClient();

    static inline bool _isInit = false;
    static inline int _requestCount = 0;
};

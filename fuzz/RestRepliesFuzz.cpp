// The REST reply envelope and the models of every reply: any body decodes or throws one of the
// two errors the callers handle (not JSON; a member that does not fit), nothing else.
#include "api/LobbyModels.h"
#include "api/UserModels.h"
#include "api/UserReplies.h"
#include "api/WalletModels.h"
#include "fuzz/FuzzSupport.h"
#include "net/CommonResult.h"
#include "net/CommonResult_gameConfig.h"

#include <array>
#include <functional>

namespace {

template <class T> void decodeReply(const std::string& body)
{
    (void)CommonResult<T>::parse(body);
}

// The geolocation reply comes without the envelope.
void decodeAddress(const std::string& body)
{
    (void)json_model::decode<Address>(body);
}

using Decoder = void (*)(const std::string&);

constexpr std::array<Decoder, 19> decoders {
    decodeReply<GameConfig>,
    decodeReply<LobbyInfo>,
    decodeReply<OnlineDataModel>,
    decodeReply<std::vector<MessageModel>>,
    decodeReply<IUserModel>,
    decodeReply<IKycdocModel>,
    decodeReply<std::vector<ITransactionModel>>,
    decodeReply<ITransactionModel>,
    decodeReply<IOrderModel>,
    decodeReply<RechargeLink>,
    decodeReply<VerifyMobileNo>,
    decodeReply<SendMobilePin>,
    decodeReply<RefreshToken>,
    decodeReply<PinID>,
    decodeReply<PinLogin>,
    decodeReply<UploadImage>,
    decodeReply<std::vector<std::string>>,
    decodeReply<nlohmann::json>,
    decodeAddress,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const Decoder decoder = decoders[input.byte() % decoders.size()];
    const std::string body(input.rest());
    try {
        decoder(body);
    } catch (const nlohmann::json::parse_error&) {
    } catch (const JsonDecodeError&) {
    }
    return 0;
}

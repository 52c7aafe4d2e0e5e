/*
 * Holds an entity's properties as JSON by name and tells listeners when the server changes them.
 * The base constructor reads the id, then each subclass level declares its own properties, which
 * fixes their kinds and initial values. Later changes come through mergeModify, which stores and
 * announces one property at a time, or through _serv_trigger, which leaves the effect to the
 * subclass. setProp and putProp store without announcing anything.
 */
#include "world/EntityBase.h"

#include "engine/Log.h"

namespace {

nlohmann::json initialValue(props::PropKind kind)
{
    switch (kind) {
    case props::PropKind::Int:
    case props::PropKind::Int64:
        return 0;
    case props::PropKind::Double:
        return 0.0;
    case props::PropKind::Text:
        return "";
    default:
        // The remaining kinds start as null, which hasProp reports as absent.
        return nullptr;
    }
}

template <class Listener>
void append(EntityBase::ListenerMap<Listener>& map, const std::string& key, Listener listener)
{
    map[key].push_back(std::move(listener));
}

} // namespace

EntityBase::EntityBase(const nlohmann::json& createProps)
{
    if (!createProps.is_object())
        throw props::PropError("entity properties are not an object");
    const auto found = createProps.find("id");
    if (found == createProps.end())
        throw props::PropError("entity properties have no id");
    // Read before any subclass calls declare, whose log lines name the entity by this id.
    _id = props::readInt(*found);
    // No kind is recorded here, so setProp refuses the id unless a subclass declares it.
    _props["id"] = _id;
}

EntityBase::~EntityBase() = default;

void EntityBase::onTriggerEvent_Avatar_Start(const std::string& key, StartListener listener)
{
    append(t_start_events_avatar, key, std::move(listener));
}

void EntityBase::onTriggerEvent_Avatar_Grab(const std::string& key, PairListener listener)
{
    append(t_grab_events_avatar, key, std::move(listener));
}

void EntityBase::onTriggerEvent_Room_Grab(const std::string& key, PairListener listener)
{
    append(t_grab_events_room, key, std::move(listener));
}

void EntityBase::onTriggerEvent_Room_Discard(const std::string& key, PairListener listener)
{
    append(t_discard_events_room, key, std::move(listener));
}

void EntityBase::onTriggerEvent_Room_Finish(const std::string& key, FinishListener listener)
{
    append(t_finish_events_room, key, std::move(listener));
}

void EntityBase::onTriggerEvent_Room_Commit(const std::string& key, CommitListener listener)
{
    append(t_commit_events_room, key, std::move(listener));
}

void EntityBase::onTriggerEvent_Room_Report(const std::string& key, ResultsListener listener)
{
    append(t_report_events_room, key, std::move(listener));
}

void EntityBase::onTriggerEvent_Room_Result(const std::string& key, ResultsListener listener)
{
    append(t_result_events_room, key, std::move(listener));
}

void EntityBase::onModifyEvent(const std::string& key, ModifyListener listener)
{
    append(m_events, key, std::move(listener));
}

void EntityBase::_serv_modify(const std::string& key, const nlohmann::json& value)
{
    callListeners(m_events, key, value);
}

void EntityBase::_serv_trigger(const std::string& key, const nlohmann::json& args)
{
    // Checked before the subclass sees the arguments, which it picks by position.
    if (!args.is_array())
        throw props::PropError("trigger arguments are not a list");
    applyTrigger(key, args);
}

void EntityBase::mergeModify(const nlohmann::json& changed)
{
    if (!changed.is_object())
        throw props::PropError("modified properties are not an object");
    for (const props::PropSpec& propSpec : modifyOrder()) {
        const auto found = changed.find(propSpec.name);
        if (found == changed.end())
            continue;
        nlohmann::json value;
        // The try covers the conversion alone, so a PropError thrown by a listener is not taken
        // for a bad value but reaches the caller. The old value stays when the conversion fails.
        try {
            value = props::normalize(propSpec.kind, *found);
        } catch (const props::PropError& error) {
            engine::log(QStringLiteral("entity %1: modify of %2 skipped: %3")
                            .arg(_id)
                            .arg(QLatin1String(propSpec.name), QString::fromUtf8(error.what())));
            continue;
        }
        // Stored before it is announced, so the listener reads the new value. If a listener
        // throws, the properties later in the order are left unmerged.
        _props[propSpec.name] = value;
        _serv_modify(propSpec.name, value);
    }
}

void EntityBase::clearEvents()
{
    // A listener may cause this during a call: callListeners runs on a copy, so the remaining
    // listeners of that call still run.
    t_start_events_avatar.clear();
    t_grab_events_avatar.clear();
    t_grab_events_room.clear();
    t_discard_events_room.clear();
    t_finish_events_room.clear();
    t_commit_events_room.clear();
    t_report_events_room.clear();
    t_result_events_room.clear();
    m_events.clear();
}

void EntityBase::onDestroy()
{
    // The properties stay readable afterwards.
    clearEvents();
}

const nlohmann::json& EntityBase::prop(const std::string& name) const
{
    // One shared null lets an unknown name return a reference that stays valid after the call.
    static const nlohmann::json none;
    const auto found = _props.find(name);
    return found == _props.end() ? none : *found;
}

bool EntityBase::setProp(const std::string& name, const nlohmann::json& value)
{
    const auto kind = _kinds.find(name);
    if (kind == _kinds.end())
        return false;
    try {
        // The conversion is evaluated before the assignment, so a throw leaves the old value in
        // place.
        _props[name] = props::normalize(kind->second, value);
    } catch (const props::PropError&) {
        return false;
    }
    return true;
}

void EntityBase::declare(std::span<const props::PropSpec> specs, const nlohmann::json& createProps)
{
    for (const props::PropSpec& propSpec : specs) {
        _kinds[propSpec.name] = propSpec.kind;
        // Set before the creation properties are consulted, so a missing value and a bad one both
        // leave the property in a usable form. A level that declares a name again replaces its
        // kind and value.
        _props[propSpec.name] = initialValue(propSpec.kind);
        const auto found = createProps.find(propSpec.name);
        if (found == createProps.end())
            continue;
        try {
            _props[propSpec.name] = props::normalize(propSpec.kind, *found);
        } catch (const props::PropError& error) {
            engine::log(QStringLiteral("entity %1: bad %2 kept its initial value: %3")
                            .arg(_id)
                            .arg(QLatin1String(propSpec.name), QString::fromUtf8(error.what())));
        }
    }
}

int EntityBase::intProp(const char* name) const
{
    const auto& value = prop(name);
    // Null, text or a fraction reads as 0 instead of throwing.
    return value.is_number_integer() ? value.get<int>() : 0;
}

double EntityBase::doubleProp(const char* name) const
{
    const auto& value = prop(name);
    // Whole numbers are accepted too, so a stored 5 reads as 5.0.
    return value.is_number() ? value.get<double>() : 0.0;
}

std::string EntityBase::textProp(const char* name) const
{
    const auto& value = prop(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::vector<int> EntityBase::intListProp(const char* name) const
{
    return props::readIntList(prop(name));
}

EntityBase::Groups EntityBase::groupsProp(const char* name) const
{
    return props::readGroups(prop(name));
}

void EntityBase::putProp(const char* name, nlohmann::json value)
{
    // Neither the name nor the form is checked, and modify listeners are not called; a value in
    // the wrong form would make the typed accessors fall back or throw.
    _props[name] = std::move(value);
}

void EntityBase::applyTrigger(const std::string&, const nlohmann::json&) { }

std::span<const props::PropSpec> EntityBase::modifyOrder() const
{
    // With an empty list mergeModify changes nothing, so a class must override this to accept
    // changes.
    return {};
}

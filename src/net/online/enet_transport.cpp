/*
 * Carries a two-player match over ENet. HostOverEnet listens and JoinOverEnet dials, and both
 * return the same transport class, which InstallEnet offers to the connector. Poll drives
 * everything: ENet receives, resends and completes connections inside enet_host_service, so the
 * owner must keep calling it. A connection counts as open from the connect event until a
 * disconnect event or Close, and Send refuses outside that span.
 */
#include "net/online/enet_transport.h"

#include <enet/enet.h>

#include "online/connector.h"

namespace eng::net {

namespace {

using cd::online::Channel;
using cd::online::TransportEvent;

// Channel 0 carries reliable packets and channel 1 the others, so a resend on the first does not
// hold up the second.
constexpr std::size_t kChannels = 2;

bool Started() {
    static const bool started = enet_initialize() == 0;
    return started;
}

// Owns the host and destroys it; the peer is part of the host and is never freed on its own. When
// hosting, peer_ is null until a guest connects.
class EnetTransport : public cd::online::Transport {
  public:
    EnetTransport(ENetHost* host, ENetPeer* peer) : host_(host), peer_(peer) {}
    // Close needs the host alive to send its last packets, so it comes before the destroy.
    ~EnetTransport() override {
        Close();
        enet_host_destroy(host_);
    }

    // Handles at most one ENet event per call. A default event means nothing to report, which may
    // come before the timeout, for instance after a refused guest.
    TransportEvent Poll(std::uint32_t timeoutMs) override {
        ENetEvent e;
        TransportEvent out;
        // ENet's own wait spins through its last millisecond; the socket's wait sleeps.
        if (enet_host_service(host_, &e, 0) <= 0) {
            enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
            if (timeoutMs == 0 || enet_socket_wait(host_->socket, &condition, timeoutMs) != 0 ||
                enet_host_service(host_, &e, 0) <= 0)
                return out;
        }
        switch (e.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // A second guest is turned away; the match has its two.
                if (connected_ && e.peer != peer_) {
                    // This variant notifies the guest at once and raises no disconnect event here,
                    // so the running match sees nothing of it.
                    enet_peer_disconnect_now(e.peer, 0);
                    return out;
                }
                peer_ = e.peer;
                connected_ = true;
                out.kind = TransportEvent::Kind::connected;
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (e.peer == peer_ && connected_) {
                    out.kind = TransportEvent::Kind::received;
                    out.bytes.assign(e.packet->data, e.packet->data + e.packet->dataLength);
                }
                // A received packet belongs to the receiver, so it is freed even when its sender
                // is ignored; the bytes were copied out above.
                enet_packet_destroy(e.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // A join that gets no answer also ends here, as disconnected without a connected
                // before it. Clearing peer_ below lets a hosting side take a new guest.
                if (e.peer != peer_) return out;
                connected_ = false;
                peer_ = nullptr;
                out.kind = TransportEvent::Kind::disconnected;
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        return out;
    }

    bool Send(std::span<const std::uint8_t> bytes, Channel channel) override {
        if (!connected_) return false;
        const bool reliable = channel == Channel::setup;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                                reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        // On success ENet owns the packet and frees it; on failure it is still ours. The packet is
        // only queued and leaves with the next Poll or flush.
        if (enet_peer_send(peer_, reliable ? 0 : 1, packet) != 0) {
            enet_packet_destroy(packet);
            return false;
        }
        return true;
    }

    void Close() override {
        if (!connected_) return;
        connected_ = false;
        // Packets already queued go ahead of the disconnect, and the flush sends them without
        // waiting for another Poll.
        enet_peer_disconnect_later(peer_, 0);
        enet_host_flush(host_);
    }

  private:
    ENetHost* host_;
    ENetPeer* peer_;
    bool connected_ = false;
};

}  // namespace

std::unique_ptr<cd::online::Transport> HostOverEnet(std::uint16_t port, std::string& error) {
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // Two peer slots for one guest: the spare lets a second one connect far enough for Poll to
    // turn it away. The zeros set no bandwidth limit.
    ENetHost* host = Started() ? enet_host_create(&address, 2, kChannels, 0, 0) : nullptr;
    if (!host) {
        error = "cannot listen on port " + std::to_string(port);
        return nullptr;
    }
    return std::make_unique<EnetTransport>(host, nullptr);
}

std::unique_ptr<cd::online::Transport> JoinOverEnet(const std::string& name, std::uint16_t port,
                                                    std::string& error) {
    ENetAddress address{};
    address.port = port;
    if (!Started() || enet_address_set_host(&address, name.c_str()) != 0) {
        error = "no such address: " + name;
        return nullptr;
    }
    ENetHost* host = enet_host_create(nullptr, 1, kChannels, 0, 0);
    // This only starts the handshake. A peer here does not mean the other side answered; Poll
    // reports that later, and Send returns false until then.
    ENetPeer* peer = host ? enet_host_connect(host, &address, kChannels, 0) : nullptr;
    if (!peer) {
        if (host) enet_host_destroy(host);
        error = "cannot connect to " + name;
        return nullptr;
    }
    return std::make_unique<EnetTransport>(host, peer);
}

void InstallEnet() {
    cd::online::InstallConnector({&HostOverEnet, &JoinOverEnet});
}

}  // namespace eng::net

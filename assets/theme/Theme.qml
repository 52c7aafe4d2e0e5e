pragma Singleton
import QtQuick

// The app's colours, named by what they are for, shared by every scene and the pieces in
// assets/ui (import "../theme" or "../../theme"). A colour that one element alone draws, for a
// purpose of its own, stays a literal where it is drawn.
QtObject {
    // --- gold and text
    readonly property color gold: "#f5c542" // the accent: titles, rims, figures, chosen marks
    readonly property color goldRule: "#40f5c542" // the rule under a title or a top bar
    readonly property color goldOutline: "#55f5c542" // the rim of the tiles on the felt
    readonly property color goldRimSoft: "#80f5c542" // the rim of a toast and a picker's band
    readonly property color logoEdge: "#7a5a10" // the raised edge of the logo and big figures
    readonly property color goldInk: "#4a2c00" // labels on the lobby's gold buttons and ribbons
    // Labels on the sign-in's and the boxes' gold buttons; the raised edge of gold titles.
    readonly property color goldInkSoft: "#5a3a00"
    readonly property color text: "#ffffff"
    readonly property color softText: "#a9d3bf" // captions and second lines on green
    readonly property color paleText: "#cfe7da" // notes, status lines, choices not taken
    readonly property color lightText: "#e8f3ec" // the tagline and the badges beside the logo
    readonly property color amountText: "#ffe08a" // the balance and the entry fees in the lobby
    readonly property color selection: "#c9a23a" // selected text in an input field
    readonly property color badgeRim: "#ffffff" // the rim of small round badges and buttons

    // --- drawn gold buttons: the lobby's buttons, ribbons, markers and the switch knob
    readonly property color goldButtonTop: "#ffd75e"
    readonly property color goldButtonBottom: "#d8900f"
    readonly property color goldButtonRim: "#fff1b0"
    // Gold badges: a box's notice mark, a menu entry's sign, the invoice's seal, the camera.
    readonly property color goldBadgeTop: "#ffd95a"
    readonly property color goldBadgeBottom: "#d99a16"
    readonly property color goldBadgeRim: "#fff1b8"
    readonly property color goldMarkRim: "#7a4b00" // the rim of the gold wild and dealer marks

    // --- green surfaces (sign-in, lobby, boxes, in-game pages)
    readonly property color ink: "#0a2a1e" // input wells, toggles and buttons sunk in a panel
    readonly property color line: "#3f9a72" // the rim of wells and inset rows
    readonly property color panelGreen: "#1f7a55" // the sign-in card's top, icon discs
    readonly property color panelDeep: "#0b3626" // the bottom of panels and boxes, dark buttons
    readonly property color boxGreen: "#1e7352" // the top of a message or question box
    readonly property color pageGreen: "#21845b" // a lobby page's card, top to bottom
    readonly property color pageMiddle: "#145a3e"
    readonly property color pageDeep: "#0a3223"
    readonly property color gamePageGreen: "#1f7a56" // an in-game page's card, top to bottom
    readonly property color gamePageMiddle: "#135a3f"
    readonly property color gamePageDeep: "#0a3526"
    readonly property color barGreen: "#0b3a28" // the lobby's bars, light end
    readonly property color barDeep: "#06241a" // the lobby's bars, dark end
    readonly property color barRule: "#c9a13a" // the gold rule along the lobby's bars
    readonly property color feltDeep: "#062419" // the darkest felt, under the room list
    readonly property color pillGreen: "#16664a" // the round-ended buttons of the top bars
    readonly property color switchOn: "#2a9463" // a settings switch's track while on
    readonly property color markGreen: "#5cd66e" // a collected day, add coins, the deposit bar
    readonly property color onlineDot: "#5cff7a" // players online
    readonly property color meldMark: "#2da086" // a group's meld label strip
    readonly property color wildBadge: "#6c2bb3" // the wild card's corner badge
    readonly property color hintRing: "#3ee0ff" // the practice hint round the card to throw
    readonly property color closeTop: "#f25a4a" // the round red close button
    readonly property color closeBottom: "#a31d12"
    readonly property color greyButtonInk: "#1f2226" // labels on the grey page buttons
    readonly property color artBack: "#123d2c" // behind the drawn landscape and lens

    // --- shades and veils
    readonly property color insetFaint: "#26000000" // a faint inset: a header row, an avatar
    readonly property color insetLight: "#30000000" // a hand's box, a group's arrow buttons
    readonly property color inset: "#33000000" // rows and tiles sunk in a panel or the felt
    readonly property color shade: "#40000000" // dark pills, light blockers, white labels' edge
    readonly property color shadeMid: "#50000000" // a paper's shadow, a ring's track, outlines
    readonly property color labelShadow: "#60000000" // the raised edge of big white titles
    readonly property color boxShadow: "#70000000" // under a message or question box
    readonly property color shadow: "#80000000" // under a card or panel
    readonly property color pageShadow: "#90000000" // under a lobby page's card
    readonly property color veil: "#99000000" // behind the loading spinner, over a collected day
    readonly property color dim: "#a6000000" // the scene behind an open box or page
    readonly property color sheetDim: "#b3000000" // the wallet page behind an open sheet
    readonly property color hairline: "#30ffffff" // thin light rules and rings
    readonly property color sheenFaint: "#2effffff" // a placeholder bar, the faint suits
    readonly property color sheen: "#40ffffff" // a shine, a placeholder bar, a light rim

    // --- the table: its bars, pills, piles and action buttons
    readonly property color tableBar: "#e0081a12" // the top bar's shade and the prize box
    readonly property color tablePanel: "#c0081a12" // the room panel and the small pills
    readonly property color tablePill: "#e0101c18" // the banners and the bottom bar's pills
    readonly property color tableCaption: "#a8c8b8" // the room panel's captions
    readonly property color goldTint: "#30f5c542" // a gold-tinted frame: piles, points, prize
    readonly property color pileGlow: "#ffe680" // the glow round a pile the player may take
    readonly property color goldButtonLow: "#c98a12" // the lower end of a gold table button
    readonly property color redButtonTop: "#b5473f" // leave, drop
    readonly property color redButtonLow: "#7a231d"
    readonly property color blueButtonTop: "#3a7bd5" // discard, switch table
    readonly property color blueButtonLow: "#1d4a8c"
    readonly property color offlineDot: "#e04848" // a seat whose player lost the connection
    readonly property color stampRim: "#ffd0d0" // the rim of a seat's red status stamp

    // --- the wallet (blue)
    readonly property color walletNight: "#06141f" // the scene's background
    readonly property color walletInk: "#0b2233" // dark glyphs on gold
    readonly property color walletCard: "#12344a"
    readonly property color walletSummary: "#15506d" // the card of a total
    readonly property color walletSheet: "#143d55" // the card of a sheet
    readonly property color walletLine: "#2b5d78" // rims and rules
    readonly property color walletField: "#0a2130" // input fields and the balance pill
    readonly property color walletTile: "#0f2d40" // chips and tabs not chosen, the progress box
    readonly property color walletSelected: "#1f5d7d" // the chosen chip or tab, a picker's band
    readonly property color walletButton: "#1a4a63" // a plain button, a tab's step number
    readonly property color walletIconButton: "#1d5877" // round buttons: close, support
    readonly property color walletSecondary: "#9fd8ff" // support, transactions, refresh
    readonly property color walletSoft: "#9fc3d6" // captions
    readonly property color walletNote: "#7fa6ba" // small print under a form
    readonly property color walletFaint: "#6f93a8" // placeholders, column heads, identifiers
    readonly property color goldDeep: "#c9901a" // the bottom of a gold form button
    readonly property color positive: "#2fd07a" // credited, verified, winnings
    readonly property color negative: "#ff6b6b" // errors, charges, refused
    readonly property color pending: "#8b97df" // waiting for an answer
    readonly property color badgeDone: "#1eb43c" // a done step or verified document
    readonly property color badgeFailed: "#d9434b" // a failed order or refused document
    readonly property color bonus: "#c58cff" // the cash-back balance
    readonly property color bubble: "#fdf6e3" // a hint bubble
    readonly property color bubbleText: "#1c2b33"
}

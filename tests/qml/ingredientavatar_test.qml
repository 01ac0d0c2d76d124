import QtQuick
import QtTest
import Larderly

Item {
    id: root
    width: 200
    height: 200

    Component {
        id: avatarComponent
        IngredientAvatar { size: 50 }
    }

    TestCase {
        name: "IngredientAvatar"
        when: windowShown

        function test_letters_data() {
            return [
                { tag: "empty", name: "", letter: "·" },
                { tag: "name", name: "tomato", letter: "T" },
                { tag: "slug", name: "red-onion", letter: "R" },
            ]
        }
        function test_letters(data) {
            const avatar = createTemporaryObject(avatarComponent, root, { name: data.name })
            const letter = findChild(avatar, "fallbackLetter")
            compare(letter.text, data.letter)
            fuzzyCompare(letter.size, 23, 0.001)
            compare(letter.font.family, Theme.displayFamily)
            verify(findChild(avatar, "fallback").visible)
            compare(findChild(avatar, "fallback").radius, 25)
        }
    }
}
